#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "services/engagement/rate_us_btn_action_settings.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// A rate-us button: hidden until the rating manager has its remote state,
// then shown exactly when the rating system is on; a press asks the manager
// with the button's action.
class RateUsBtnManager : public engine::Behaviour {
 public:
  bool _activateAutoCheck = true;
  RateUsBtnActionSettings _btnActionSettings;
  engine::Ref<engine::Image> _imgCmp;
  engine::Ref<engine::Button> _btnCmp;
  std::vector<engine::Ref<engine::GameObject>> _otherStuff;

  void ControlBtnState(bool show);
  void Start() override;

 private:
  void RefreshButtonState();  // polled by name until the manager has its state
  void OnRateUsButtonClicked();
};

}  // namespace game
