/*
 * Shows a social-media button when SocialMediaManager reports the promotion on, and sends a press
 * to the link opener for the button's profile. Until the manager's state is known the button stays
 * hidden and RefreshButtonState runs again after kRecheckDelay.
 */
#include "services/engagement/social_media_btns.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/engagement/social_media_manager.h"

namespace game {
namespace {

// Returns a member-function pointer instead of calling it, so the profile is resolved when the
// listener is added and the manager only at the press.
void (SocialMediaManager::*LinkOpener(ButtonProfile profile))() {
  switch (profile) {
    case ButtonProfile::YOUTUBE:
      return &SocialMediaManager::OnYoutubeLinkClicked;
    case ButtonProfile::DISCORD:
      return &SocialMediaManager::OnDiscordLinkClicked;
    case ButtonProfile::TWITTER:
      return &SocialMediaManager::OnTwitterLinkClicked;
  }
  // Reached by a value outside the listed profiles; ControlBtnState then adds no listener.
  return nullptr;
}

}  // namespace

void SocialMediaBtns::Start() {
  if (!_imgCmp) _imgCmp = gameObject().GetComponent<engine::Image>();
  if (!_btnCmp) _btnCmp = gameObject().GetComponent<engine::Button>();
  RefreshButtonState();
}

void SocialMediaBtns::RefreshButtonState() {
  const SocialMediaManager* manager = SocialMediaManager::instance.get();
  if (!manager || !_activateAutoCheck) {
    ControlBtnState(false);
    return;
  }
  if (manager->StateHasBeenDetected()) {
    ControlBtnState(manager->SocialMediaPromoIsON());
    return;
  }
  ControlBtnState(false);
  Invoke(&SocialMediaBtns::RefreshButtonState, kRecheckDelay);
}

void SocialMediaBtns::ControlBtnState(bool isOn) {
  if (_imgCmp) _imgCmp->SetEnabled(isOn);
  if (_btnCmp) _btnCmp->SetEnabled(isOn);
  if (!isOn || !_btnCmp) return;
  // Cleared first, so a repeated call does not make one press open the link twice.
  _btnCmp->onClick.RemoveAllListeners();
  if (auto open = LinkOpener(_buttonProfile)) {
    _btnCmp->onClick.AddListener([open] {
      if (SocialMediaManager::instance) (SocialMediaManager::instance.get()->*open)();
    });
  }
}

}  // namespace game
