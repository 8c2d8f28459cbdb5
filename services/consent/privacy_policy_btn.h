#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// A button that opens the studio's privacy-policy page.
class PrivacyPolicyBtn : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _btnImg;
  engine::Ref<engine::Button> _ppBtn;
  std::vector<engine::Ref<engine::GameObject>> _otherComponents;
  bool _activateOnAndroid = true;
  bool _activateOnIOS = false;  // read by nothing

  void Start() override;
  void OnPrivacyPolicyBtnClicked();
  void HideButton();
};

}  // namespace game
