/*
 * Shows the privacy notice until the player has answered it once. ShowPpNoticeMessage either runs
 * the callback at once or opens the canvas and keeps the callback for OnAgreeOrNotBtnClick, which
 * closes the canvas, runs it and stores the mark in the preferences.
 */
#include "services/consent/android_pp_box_manager.h"

#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/storage/player_prefs.h"
#include "services/consent/consent_settings.h"

namespace game {

std::string AndroidPPBoxManager::PrivacyPolicyLink() {
  return ConsentSettings::NoticePrivacyPolicyLink();
}

void AndroidPPBoxManager::Awake() {
  if (!instance) instance = this;
}

void AndroidPPBoxManager::Start() {
  // Hides the box, so ShowPpNoticeMessage has to come after this.
  _ppNoticeCanvas->SetActive(false);
}

void AndroidPPBoxManager::ShowPpNoticeMessage(std::function<void()> onClosed) {
  // Only the key's presence counts, not its value.
  if (engine::PlayerPrefs::HasKey(seenPrefKey)) {
    _ppNoticeCanvas->SetActive(false);
    if (onClosed) onClosed();
    return;
  }
  _ppNoticeCanvas->SetActive(true);
  onBoxClosed = std::move(onClosed);
}

void AndroidPPBoxManager::OnPpLinkBtnClick() {
  engine::Application::OpenURL(PrivacyPolicyLink());
}

void AndroidPPBoxManager::OnAgreeOrNotBtnClick() {
  _ppNoticeCanvas->SetActive(false);
  // Time goes to normal speed whatever it was before; an earlier scale is not restored.
  engine::Time::timeScale = 1.0f;
  if (onBoxClosed) onBoxClosed();
  engine::PlayerPrefs::SetInt(seenPrefKey, 1);
}

}  // namespace game
