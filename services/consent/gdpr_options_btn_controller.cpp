/*
 * Shows the privacy options button when the stored preference and the first ad system both call
 * for it. A click opens the consent SDK's form, and its answer is posted to the main thread, where
 * the ads are initialised and the banner state is checked again.
 */
#include "services/consent/gdpr_options_btn_controller.h"

#include "platform/sdk/consent_sdk.h"
#include "platform/storage/player_prefs.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/ads/adbom_main_thread.h"

namespace game {

void GDPROptionsBtnController::OnEnable() {
  // A missing value reads as 0, so the button stays hidden until a 1 has been stored.
  if (engine::PlayerPrefs::GetInt(eeaPrefKey, 0) != 1) {
    _privacyOptionsBtnObj->SetActive(false);
    return;
  }
  _privacyOptionsBtnObj->SetActive(AdbomAdsManager::Instance &&
                                   AdbomAdsManager::Instance->ShowGdprOptions());
  // Cleared first, so that a repeated OnEnable does not make one click open the form several
  // times.
  _privacyOptionsBtn->onClick.RemoveAllListeners();
  _privacyOptionsBtn->onClick.AddListener([this] { OnPrivacyOptionsBtnClicked(); });
}

void GDPROptionsBtnController::OnPrivacyOptionsBtnClicked() {
  // The form answers on the SDK's thread; the ad system is reached on the main one.
  engine::ConsentSdk::Current().ShowPrivacyOptionsForm(
      [mainThread = AdbomMainThread()](const std::optional<engine::ConsentError>&) {
        mainThread.Post([] {
          // Looked up when the posted call runs, because the ad system may have gone while the
          // form was open.
          if (!AdbomAdsManager::Instance) return;
          AdbomAdsManager::Instance->InitTheMobileAdsSdk();
          AdbomAdsManager::Instance->CheckBannerStateAfterGdprOptions();
        });
      });
}

}  // namespace game
