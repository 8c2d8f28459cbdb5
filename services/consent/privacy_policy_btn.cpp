/*
 * Sends a press of the policy button to the developer's privacy-policy link, or, when
 * _activateOnAndroid is off, disables the image and button and deactivates the other listed
 * objects instead of adding a listener.
 */
#include "services/consent/privacy_policy_btn.h"

#include "platform/app/application.h"
#include "services/consent/consents_manager.h"

namespace game {

void PrivacyPolicyBtn::Start() {
  if (!_activateOnAndroid) {
    HideButton();
    return;
  }
  _ppBtn->onClick.RemoveAllListeners();
  _ppBtn->onClick.AddListener([this] { OnPrivacyPolicyBtnClicked(); });
}

void PrivacyPolicyBtn::OnPrivacyPolicyBtnClicked() {
  engine::Application::OpenURL(ConsentsManager::DevPrivacyPolicyLink());
}

void PrivacyPolicyBtn::HideButton() {
  _btnImg->SetEnabled(false);
  _ppBtn->SetEnabled(false);
  for (auto& component : _otherComponents) component->SetActive(false);
}

}  // namespace game
