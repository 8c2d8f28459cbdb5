/*
 * Declares a switch that drives a list of lights from one flag and scales their intensity
 * separately.
 */
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class Light;
}

namespace game {

class LightSwitcherManaging : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Light>> lightsControlled;
  // With this default the first switch turns the lights off.
  bool lightIsON = true;

  virtual void SwitchLights();
  void MultiplyLightByFactor(float factor);

 private:
  void CheckLevelProgress();
};

}  // namespace game
