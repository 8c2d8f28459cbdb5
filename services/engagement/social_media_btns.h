#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

enum class ButtonProfile { YOUTUBE = 0, DISCORD = 1, TWITTER = 2 };

// On a social link button: hidden until the social manager knows its remote
// state (tested again every 7.5 s), then shown or hidden for good.
class SocialMediaBtns : public engine::Behaviour {
 public:
  static constexpr float kRecheckDelay = 7.5f;

  bool _activateAutoCheck = true;  // false keeps the button hidden
  ButtonProfile _buttonProfile = ButtonProfile::YOUTUBE;
  engine::Ref<engine::Image> _imgCmp;   // else the image on this object
  engine::Ref<engine::Button> _btnCmp;  // else the button on this object

  void Start() override;
  // Shows or hides the button; shown, it opens its profile's link.
  void ControlBtnState(bool isOn);

 private:
  void RefreshButtonState();
};

}  // namespace game
