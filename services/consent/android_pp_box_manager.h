#pragma once

#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace game {

// The one-time privacy-policy notice box. Not persistent: the first instance
// registers itself and later ones leave it in place.
class AndroidPPBoxManager : public engine::Behaviour {
 public:
  static constexpr const char* seenPrefKey = "PlayerSawBoxBefore";
  static inline engine::Ref<AndroidPPBoxManager> instance;
  static std::string PrivacyPolicyLink();

  engine::Ref<engine::GameObject> _ppNoticeCanvas;
  std::function<void()> onBoxClosed;

  void Awake() override;
  void Start() override;

  void ShowPpNoticeMessage(std::function<void()> onClosed);
  void OnPpLinkBtnClick();
  void OnAgreeOrNotBtnClick();
};

}  // namespace game
