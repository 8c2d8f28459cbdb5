#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/event.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// On the more-games button: disabled until the more-games data is ready
// (looked at every _checkingDelay, _maxCheckingAttempts times), then it
// opens the more-games panel.
class MoreGBtnActivator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _moreGamesPanel;
  int _maxCheckingAttempts = 300;
  float _checkingDelay = 0.25f;
  engine::Ref<engine::Button> _moreGBtn;   // else the button on this object
  engine::Ref<engine::Image> _moreGImage;  // else the image on this object
  engine::Ref<engine::Text> _textChildren;
  engine::Event<> _additionalCallback;  // after the panel opens
  std::vector<engine::Ref<engine::GameObject>> _additionalStuff;
  int checkingAttempts = 0;

  void Start() override;
  void HandleOnMoreGBtnClicked();

 private:
  void CheckMoreGamesReady();
  void OnMoreGamesButtonClicked();
  void ShowExtras(bool shown);
};

}  // namespace game
