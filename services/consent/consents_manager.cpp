/*
 * Runs the consent scene as one routine: the tracking step, a connectivity check, the pop-up
 * settings download with a time limit, the first ad system's consent step, then the next scene.
 * The pop-up itself opens apart from that sequence, when ShowCustomGdprPopUpBeforeCmp is called
 * with a callback, and follows the downloaded settings or their defaults. Its two panel styles
 * share consentIsChecked and forceAcceptToContinue, which decide whether the play button works;
 * AcceptPopUp then returns control through the callback.
 */
#include "services/consent/consents_manager.h"

#include <optional>

#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/net/http_client.h"
#include "platform/sdk/analytics_sdk.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/common/pending_get.h"
#include "services/common/remote_address.h"
#include "services/common/set_up_singleton.h"
#include "services/consent/consent_settings.h"

namespace game {
namespace {

// Byte values scaled to the range 0 to 1: 54 / 255 is about 0.21.
constexpr engine::Color kDimPlayNowText{54 / 255.0f, 52 / 255.0f, 45 / 255.0f, 1};

void OpenPrivacyPolicy() {
  engine::Application::OpenURL(ConsentsManager::DevPrivacyPolicyLink());
}

// Clears first, so setting up the same button again still leaves one listener and one action per
// click.
void ReplaceListeners(engine::Button& button, std::function<void()> listener) {
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(listener));
}

}  // namespace

// The settings are read once here, before SetUpCustomPopUpUi puts the names into the texts; a
// later change of the environment is not seen.
ConsentsManager::ConsentsManager()
    : gdprSettingsFileKey(ConsentSettings::GdprSettingsFileKey()),
      gameName(ConsentSettings::GameName()),
      studioName(ConsentSettings::StudioName()) {}

std::string ConsentsManager::DevPrivacyPolicyLink() {
  return ConsentSettings::DevPrivacyPolicyLink();
}

void ConsentsManager::Awake() {
  SetUpSingleton(*this, Instance);
}

void ConsentsManager::Start() {
  _customGdprPopUpCanvasObj->SetActive(false);
  SetUpCustomPopUpUi();
  StartRoutine(RunConsentFlow());
}

// Prepares both panels in their unticked state, because the style to show is not known until the
// settings have been downloaded.
void ConsentsManager::SetUpCustomPopUpUi() {
  _appNameText->text = gameName + " GDPR";
  _detailsOneText->text =
      "I hereby consent to " + studioName +
      "'s processing of my personal data to personalize and improve the game and serving "
      "targeted advertisements in the game through advertising networks and their partners "
      "based on my personal preferences";
  _detailsTwoText->text =
      "By checking ON the box above, I accept that I've read and agreed with Privacy Policy and "
      "I accept that I'm over the age of sixteen. I understand that I can always withdraw my "
      "consent at any time from within Settings in the game";
  ReplaceListeners(*_privacyPolicyBtn, OpenPrivacyPolicy);

  _IacceptBtnImage->color = _btnYellowColor;
  // Locked until the box is ticked, or until EnablePlayNow runs because acceptance is not forced.
  _playNowBtn->interactable = false;
  _IacceptCheckmarkObj->SetActive(false);
  ReplaceListeners(*_IacceptBtn, [this] { ToggleIAcceptBox(); });
  consentIsChecked = false;
  _playNowText->color = kDimPlayNowText;

  _bomStyleConsentBtnImage->color = _blueBtnColor;
  _bomStylePlayNowBtnImage->color = _greyTextColor;
  _bomStylePlayNowBtn->interactable = false;
  _bomStylePlayNowText->color = _greyTextColor;
  _bomStyleConsentText->color = engine::Color::White();
  _bomStyleTitleText->text = gameName + " asks for your consent to use your personal data to:";
  ReplaceListeners(*_bomStyleConsentBtn, [this] { ToggleBomStyleConsent(); });
  for (auto& button : _bomStylePpBtnsArray) ReplaceListeners(*button, OpenPrivacyPolicy);
}

engine::Routine ConsentsManager::RunConsentFlow() {
  // The callback may run before this call returns; the loop after it then waits for no frame at
  // all.
  _iOSAttConsentManager->GetPlayerConsentForIosAtt([this] { iOSConsentHasBeenGathered = true; });
  while (!iOSConsentHasBeenGathered) co_await engine::NextFrame();

  // Without a network, both the settings download and the ad system's consent step are skipped,
  // and the player goes straight to the next scene.
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
    engine::SceneManager::LoadScene(nextSceneToLoadIndex);
    co_return;
  }

  StartRoutine(DownloadGdprPopUpSettings());
  // Ends on success or once the timer has passed the limit. A failed download leaves the flag
  // false, so the wait then runs its full length. With the default limit of 5 and frames of 0.5
  // seconds, ten frames reach exactly 5.0, which is not yet greater, and the eleventh ends the
  // loop at 5.5.
  while (!settingsAreGrabbed && !(settingsWaitTimer > settingsWaitTimeout)) {
    co_await engine::NextFrame();
    settingsWaitTimer += engine::Time::deltaTime;
  }

  if (_adbomAdsManager) {
    _adbomAdsManager->UpdateConsentInformation(
        [gathered = adbomConsentHasBeenGathered] { *gathered = true; }, false);
  } else {
    // Nothing would ever answer; the menu must still load.
    engine::Log::Warning("consent: no first ad system; the consent step is skipped");
    *adbomConsentHasBeenGathered = true;
  }
  while (!*adbomConsentHasBeenGathered) co_await engine::NextFrame();
  engine::SceneManager::LoadScene(nextSceneToLoadIndex);
}

engine::Routine ConsentsManager::DownloadGdprPopUpSettings() {
  settingsAreGrabbed = false;
  std::string url;
  // Building the address deciphers its pieces and throws if one is damaged. Caught here, that
  // costs only the remote settings: RunConsentFlow times out and goes on with the defaults.
  try {
    url = RemoteAddress::GetRemoteUrlPrefix() + gdprSettingsFileKey +
          RemoteAddress::GetRemoteFileSuffix();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("consent: no pop-up settings address: ") + e.what());
    co_return;
  }
  const PendingGet get(std::move(url));
  co_await engine::WaitUntil([get] { return get.Done(); });
  const engine::HttpResponse& response = get.Response();

  if (response.result != engine::HttpResult::Success) {
    engine::Log::Warning("consent: pop-up settings download failed: " + response.error);
    co_return;
  }
  // Nothing here checks the time limit, so an answer that arrives after RunConsentFlow has stopped
  // waiting still changes a pop-up shown later. An unreadable body leaves the current values in
  // place.
  if (auto settings = CustomGdprPopUpSettings::Read(response.Text())) {
    _grabbedGdprSettings = *settings;
    settingsAreGrabbed = true;
    showCustomPopUp = settings->showCustomPopupUIBeforeCmp;
    forceAcceptToContinue = settings->forceAcceptPopupToContinue;
  }
}

// Picks the panel by style, then opens the canvas or, when the pop-up is switched off, runs the
// callback at once so that the caller is not left waiting. The play button gets its listener here
// rather than in SetUpCustomPopUpUi, since the style depends on the downloaded settings.
void ConsentsManager::ShowCustomGdprPopUpBeforeCmp(Action afterCustopPopupCallback) {
  _normalStylePopUpPanelObj->SetActive(false);
  _bomStylePanelObj->SetActive(false);
  if (_grabbedGdprSettings.useNormalStylePopUp) {
    _normalStylePopUpPanelObj->SetActive(true);
    ReplaceListeners(*_playNowBtn, [this] { AcceptPopUp(); });
  } else {
    _bomStylePanelObj->SetActive(true);
    ReplaceListeners(*_bomStylePlayNowBtn, [this] { AcceptPopUp(); });
  }
  if (!showCustomPopUp) {
    if (afterCustopPopupCallback) afterCustopPopupCallback();
    return;
  }
  // Holds one callback: another call before the player accepts replaces it, and the replaced one
  // never runs.
  afterCustopPopupCallback_ = std::move(afterCustopPopupCallback);
  // When acceptance is optional the play button works from the start; when it is forced, the
  // button stays as the toggles left it.
  if (!forceAcceptToContinue) EnablePlayNow();
  engine::AnalyticsSdk::CustomEvent("GDPR_MyPopUp_SHOWN");
  _customGdprPopUpCanvasObj->SetActive(true);
}

// Touches only the panel in use, so it must test the same style flag as
// ShowCustomGdprPopUpBeforeCmp.
void ConsentsManager::EnablePlayNow() {
  if (_grabbedGdprSettings.useNormalStylePopUp) {
    _playNowText->color = engine::Color::White();
    _playNowBtnImage->color = _btnAcceptedGreenColor;
    _playNowBtn->interactable = true;
  } else {
    _bomStylePlayNowText->color = engine::Color::White();
    _bomStylePlayNowBtnImage->color = _blueBtnColor;
    _bomStylePlayNowBtn->interactable = true;
  }
}

void ConsentsManager::AcceptPopUp() {
  engine::AnalyticsSdk::CustomEvent("GDPR_MyPopUp_Accepted");
  // Taken first: the callback may show the pop-up again with a new one.
  Action callback = std::exchange(afterCustopPopupCallback_, {});
  if (callback) callback();
  _customGdprPopUpCanvasObj->SetActive(false);
}

void ConsentsManager::ToggleIAcceptBox() {
  _IacceptBtnImage->color = _btnYellowColor;
  if (!consentIsChecked) {
    consentIsChecked = true;
    _playNowBtnImage->color = _btnAcceptedGreenColor;
    _playNowBtn->interactable = true;
    _IacceptCheckmarkObj->SetActive(true);
    _playNowText->color = engine::Color::White();
    return;
  }
  consentIsChecked = false;
  _IacceptCheckmarkObj->SetActive(false);
  // Unticking locks the play button only when acceptance is forced. If it is optional, the button
  // stays usable after the box has been ticked and unticked again.
  if (forceAcceptToContinue) {
    _playNowBtnImage->color = _btnYellowColor;
    _playNowBtn->interactable = false;
    _playNowText->color = kDimPlayNowText;
  }
}

// Follows the same rule as ToggleIAcceptBox for the other panel. Both flip consentIsChecked, which
// works because one panel is shown at a time.
void ConsentsManager::ToggleBomStyleConsent() {
  if (!consentIsChecked) {
    consentIsChecked = true;
    _bomStyleConsentBtnImage->color = _btnAcceptedGreenColor;
    _bomStylePlayNowBtnImage->color = _blueBtnColor;
    _bomStylePlayNowBtn->interactable = true;
    _bomStylePlayNowText->color = engine::Color::White();
    _bomStyleConsentText->color = _greyTextColor;
    return;
  }
  consentIsChecked = false;
  _bomStyleConsentBtnImage->color = _blueBtnColor;
  _bomStyleConsentText->color = engine::Color::White();
  if (forceAcceptToContinue) {
    _bomStylePlayNowBtnImage->color = _greyTextColor;
    _bomStylePlayNowBtn->interactable = false;
    _bomStylePlayNowText->color = _greyTextColor;
  }
}

}  // namespace game
