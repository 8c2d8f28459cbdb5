#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"

namespace game {

// The house phone: it rings for the level scripts and plays their messages.
class PhoneManaging : public engine::Behaviour {
 public:
  bool isRinging = false;

  virtual void AnswerThePhoneCall() = 0;
  virtual void ControlPhoneRing(bool ring) = 0;
  virtual void PlayClip(std::string_view clip) = 0;
};

}  // namespace game
