#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The settings panel: move speed and look sensitivity, stored as text
// preferences that the player reads.
class SettingsPanelManager : public engine::Behaviour {
 public:
  float defaultCharSpeed = 1.3f;
  float defaultRotSensitivity = 175.0f;
  engine::Ref<engine::Slider> charSpeedSlider;
  engine::Ref<engine::Slider> rotSensitivitySlider;
  engine::Ref<engine::Text> charSpeedTextSpot;
  engine::Ref<engine::Text> rotSensitivityTxtSpot;

  void CharacterSpeedSliderChange();
  void CharRotSensitivitySliderChange();

  void Awake() override;
  void Start() override;
};

}  // namespace game
