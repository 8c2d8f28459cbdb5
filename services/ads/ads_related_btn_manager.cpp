/*
 * Turns ad availability into the state of a button. Awake looks up the image and button on its own
 * object, either of which may be missing; after that, enabling starts a polling routine or, with
 * polling off, Start checks once. Both paths end in SetButtonsState.
 */
#include "services/ads/ads_related_btn_manager.h"

#include "services/ads/mediation_ads_manager.h"

namespace game {
namespace {

bool AdsInitialized() {
  const MediationAdsManager* ads = MediationAdsManager::instance.get();
  return ads && ads->AreAdsInitialized();
}

bool RewardedVideoReady() {
  const MediationAdsManager* ads = MediationAdsManager::instance.get();
  return ads && ads->IsRewardedVideoAdReady();
}

}  // namespace

void AdsRelatedBtnManager::Awake() {
  stateImage = gameObject().GetComponent<engine::Image>();
  stateButton = gameObject().GetComponent<engine::Button>();
}

void AdsRelatedBtnManager::OnEnable() {
  if (_activateRepeatedCheck) repeatedCheckHandle = StartRoutine(RepeatedCheckRoutine());
}

void AdsRelatedBtnManager::OnDisable() {
  StopRoutine(repeatedCheckHandle);
  repeatedCheckHandle = {};
}

void AdsRelatedBtnManager::Start() {
  if (_activateRepeatedCheck || !_checkingSystemIsOn) return;
  if (_activateOnAdsInitialized) {
    SetButtonsState(AdsInitialized());
  } else if (_activateOnRewardAdAvailable) {
    SetButtonsState(RewardedVideoReady());
  }
}

engine::Routine AdsRelatedBtnManager::RepeatedCheckRoutine() {
  for (;;) {
    // The wait comes first, so after enabling the widgets keep their state for one interval, 0.5
    // seconds by default.
    co_await engine::WaitSeconds(_checkingFrequency);
    // Skips the check but keeps the routine alive, so polling resumes when the switch is turned
    // back on.
    if (!_checkingSystemIsOn) continue;
    if (_activateOnAdsInitialized) {
      const bool initialized = AdsInitialized();
      SetButtonsState(initialized);
      // Initialisation ends the polling until the next enable, whereas rewarded-video readiness
      // can change again and stays polled.
      if (initialized) co_return;
    } else if (_activateOnRewardAdAvailable) {
      SetButtonsState(RewardedVideoReady());
    }
  }
}

void AdsRelatedBtnManager::SetButtonsState(bool available) {
  if (!_checkingSystemIsOn) return;
  if (_disableOnUnavailability) {
    if (stateImage) stateImage->SetEnabled(available);
    if (stateButton) stateButton->SetEnabled(available);
  } else {
    // In this mode the image stays visible and an unavailable button is greyed out through
    // interactable instead of being disabled.
    if (stateImage) stateImage->SetEnabled(true);
    if (stateButton) stateButton->interactable = available;
  }
  for (const engine::Ref<engine::GameObject>& stuff : _additionalStuffForStateControl) {
    if (stuff) stuff->SetActive(available);
  }
}

}  // namespace game
