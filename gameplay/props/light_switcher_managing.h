#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class LightSwitcherManaging : public engine::Behaviour {
 public:
  bool lightIsON = true;

  virtual void SwitchLights() = 0;
};

}  // namespace game
