#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The links to the game's other chapters: shown while the more-games switch
// is on, looked at every 5 s while it is off.
class ButtonStateController : public engine::Behaviour {
 public:
  static constexpr float kRecheckDelay = 5;

  bool _activateAutoCheck = true;
  std::vector<engine::Ref<engine::Image>> _imagesList;
  std::vector<engine::Ref<engine::Button>> _buttonsList;
  std::vector<engine::Ref<engine::Text>> _textsList;

  void Start() override;
  void OnOpenGRMChapterOneClick();
  void OnOpenGRMChapterTwoClick();
  void OnOpenGRMChapterThreeClick();

 private:
  void CheckCrossPromotionState();
  void SetButtonsState(bool on);
  void OpenOtherChapterLink();
};

}  // namespace game
