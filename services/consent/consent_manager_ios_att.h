#pragma once

#include <functional>

#include "platform/engine/behaviour.h"

namespace game {

// The tracking-permission step of the consent scene. No tracking prompt
// exists on this platform, so the answer comes at once.
class ConsentManagerIosATT : public engine::Behaviour {
 public:
  void GetPlayerConsentForIosAtt(const std::function<void()>& callback) {
    if (callback) callback();
  }
};

}  // namespace game
