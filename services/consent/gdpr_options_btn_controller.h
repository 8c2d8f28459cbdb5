#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"

namespace game {

// The privacy-options button of a menu: shown to players in the consent
// region when the remote data allows it; it opens the consent SDK's
// privacy-options form.
class GDPROptionsBtnController : public engine::Behaviour {
 public:
  static constexpr const char* eeaPrefKey = "PrefPlayerIsInEEA";

  engine::Ref<engine::GameObject> _privacyOptionsBtnObj;
  engine::Ref<engine::Button> _privacyOptionsBtn;

  void OnEnable() override;

 private:
  void OnPrivacyOptionsBtnClicked();
};

}  // namespace game
