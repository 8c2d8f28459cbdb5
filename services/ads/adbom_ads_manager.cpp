/*
 * Takes the first ad system from launch to a running ads SDK: Start or the arrival of remote data
 * begins a routine that waits for a network, updates the consent information and then initialises
 * the SDK, after which app-open ads can load. Consent answers arrive on another thread, so form
 * steps are queued on the game's dispatcher and the SDK's ready signal is posted to the main
 * thread. Handlers hold the Shared state instead of the manager, and look the manager up again
 * once they are on the main thread.
 */
#include "services/ads/adbom_ads_manager.h"

#include "gameplay/interaction/service_requests.h"
#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/storage/player_prefs.h"
#include "services/ads/adbom_ads_settings.h"
#include "services/ads/adbom_ads_shared.h"
#include "services/common/set_up_singleton.h"
#include "services/consent/consents_manager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void StartMobileAds(const std::shared_ptr<AdbomAdsManager::Shared>& shared);

// The consent-information handler; runs on the consent SDK's thread.
void OnConsentInformation(const std::shared_ptr<AdbomAdsManager::Shared>& shared,
                          const AdbomAdsManager::Action& callback,
                          const std::optional<engine::ConsentError>& error) {
  if (error) {
    if (callback) callback();
    shared->consentInfoUpdated = false;
    shared->consentInfoUpdateFailed = true;
    return;
  }
  shared->consentInfoUpdated = true;
  shared->consentInfoUpdateFailed = false;
  if (shared->consent.GetPrivacyOptionsRequirementStatus() !=
      engine::PrivacyOptionsRequirementStatus::Required) {
    // With no form required the callback runs right here, on the SDK's thread; in the form case
    // below it runs on the main thread.
    if (callback) callback();
    return;
  }
  // Counting, switching draining on and queueing form one unit under the lock. OnConsentFormResult
  // takes the same lock, so it either sees a count of at least 1 and leaves draining on, or
  // switches it off before this block switches it on again.
  std::lock_guard lock(shared->formStepsMutex);
  ++shared->queuedFormSteps;
  shared->dispatcher.SetDraining(true);
  shared->dispatcher.Enqueue([shared, callback] {
    {
      // The inner scope drops the lock before the step or callback runs. The mutex is not
      // recursive, so code called from here that queued another step on this thread would
      // otherwise lock it twice.
      std::lock_guard stepLock(shared->formStepsMutex);
      --shared->queuedFormSteps;
    }
    if (AdbomAdsManager* manager = shared->self.get()) {
      manager->ShowConsentFormStep(callback);
    } else if (callback) {
      callback();
    }
  });
}

}  // namespace

AdbomAdsManager::AdbomAdsManager()
    : appOpenAdUnitId(AdbomAdsSettings::AppOpenAdUnitId()),
      shared_(std::make_shared<Shared>(*this)) {}

bool AdbomAdsManager::consentInfoUpdated() const {
  return shared_->consentInfoUpdated;
}

bool AdbomAdsManager::consentInfoUpdateFailed() const {
  return shared_->consentInfoUpdateFailed;
}

void AdbomAdsManager::Awake() {
  if (!SetUpSingleton(*this, Instance)) return;
  AppOpenAdShownAtStartUp = false;
  BindMainMenuAppOpenAd();
}

void AdbomAdsManager::Start() {
  // The key's presence is the switch, not its value. AfterMetadataGrabbing stored it in an earlier
  // run, so the consent flow can begin before this run's remote data arrives.
  _appOpenAdsSystemIsON = PlayerPrefs::HasKey(openAppPrefKey);
  if (_appOpenAdsSystemIsON) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::OnDestroy() {
  if (appStateSubscription_) shared_->ads.UnsubscribeAppStateChanged(*appStateSubscription_);
}

void AdbomAdsManager::BindMainMenuAppOpenAd() {
  ServiceRequests::mainMenuAppOpenAd.Bind(
      *this, {
                 .impCounter = [this] { return appOpenInMainMenuImpCounter; },
                 .setImpCounter = [this](int value) { appOpenInMainMenuImpCounter = value; },
                 .frequency = [this] { return appOpenInMainMenuFrequency; },
                 .shownAtStartUp = [this] { return AppOpenAdShownAtStartUp; },
                 .setShownAtStartUp = [this](bool value) { AppOpenAdShownAtStartUp = value; },
                 .isAvailable = [this] { return IsAdbomAppOpenAdAvailable(); },
                 .show = [this] { ShowAppOpenAd(); },
             });
}

void AdbomAdsManager::UpdateConsentInformation(Action callback, bool) {
  // Each request carries its own callback to the end of its own step, so an
  // overlapping request never takes an earlier one's place.
  shared_->consent.Update(engine::ConsentRequestParameters{},
                          [shared = shared_, callback = std::move(callback)](
                              const std::optional<engine::ConsentError>& error) {
                            OnConsentInformation(shared, callback, error);
                          });
}

// Overlapping requests share one form. If A starts the step and B arrives before it ends, B only
// joins formWaiters, and both callbacks run on the one result.
void AdbomAdsManager::ShowConsentFormStep(Action callback) {
  if (callback) shared_->formWaiters.push_back(std::move(callback));
  if (shared_->formStepRunning) return;
  shared_->formStepRunning = true;
  // The custom pop-up comes first until a form step has ended without error, which is when
  // eeaPrefKey gets stored; without a ConsentsManager the form is loaded directly.
  if (PlayerPrefs::HasKey(eeaPrefKey) || !ConsentsManager::Instance) {
    LoadAndShowConsentForm();
    return;
  }
  ConsentsManager::Instance->ShowCustomGdprPopUpBeforeCmp(
      [self = engine::Ref<AdbomAdsManager>(this)] {
        if (self) self->LoadAndShowConsentForm();
      });
}

void AdbomAdsManager::LoadAndShowConsentForm() {
  shared_->consent.LoadAndShowConsentFormIfRequired(
      [shared = shared_](const std::optional<engine::ConsentError>& error) {
        // The result goes back through the dispatcher because OnConsentFormResult changes
        // formWaiters and formStepRunning, which belong to the main thread.
        shared->dispatcher.Enqueue([shared, error] {
          if (AdbomAdsManager* manager = shared->self.get()) manager->OnConsentFormResult(error);
        });
      });
}

void AdbomAdsManager::OnConsentFormResult(const std::optional<engine::ConsentError>& error) {
  if (!error) PlayerPrefs::SetInt(eeaPrefKey, 1);
  shared_->formStepRunning = false;
  // The list is emptied and formStepRunning cleared before any callback runs, so a callback that
  // asks for another step starts a new list instead of growing the one being walked. Waiters run
  // after an error too.
  for (Action& callback : std::exchange(shared_->formWaiters, {})) {
    engine::Engine::Guard("consent step callback", callback);
  }
  if (error) return;
  std::lock_guard lock(shared_->formStepsMutex);
  if (shared_->queuedFormSteps == 0) shared_->dispatcher.SetDraining(false);
}

void AdbomAdsManager::CheckConsentAndInitMobileAds() {
  // A call during the routine or after the SDK has reported ready does nothing, so Start and both
  // metadata handlers can call this without agreeing on who is first.
  if (consentFlowRunning || sdkInitialized) return;
  consentFlowRunning = true;
  StartRoutine(ConsentAndInitRoutine());
}

engine::Routine AdbomAdsManager::ConsentAndInitRoutine() {
  // There is no time limit: while offline this polls twice a second and consentFlowRunning stays
  // true.
  while (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
    co_await engine::WaitSeconds(0.5);
  }
  if (!shared_->consentInfoUpdated) {
    // Cleared before the request, since a failure left from an earlier one would end the wait
    // below at once.
    shared_->consentInfoUpdateFailed = false;
    UpdateConsentInformation(nullptr);
    while (!shared_->consentInfoUpdated) {
      if (shared_->consentInfoUpdateFailed) {
        InitTheMobileAdsSdk();
        break;
      }
      co_await engine::NextFrame();
    }
  }
  const bool required = shared_->consent.GetPrivacyOptionsRequirementStatus() ==
                        engine::PrivacyOptionsRequirementStatus::Required;
  // Not required, or required and obtained, starts the SDK now. Required but not obtained, it
  // requests again and starts the SDK from that request's callback, which captures the shared
  // state because it may run off the main thread.
  if (!required || shared_->consent.GetConsentStatus() == engine::ConsentStatus::Obtained) {
    InitTheMobileAdsSdk();
  } else {
    UpdateConsentInformation([shared = shared_] { StartMobileAds(shared); });
  }
  consentFlowRunning = false;
}

void AdbomAdsManager::InitTheMobileAdsSdk() {
  StartMobileAds(shared_);
}

namespace {

void StartMobileAds(const std::shared_ptr<AdbomAdsManager::Shared>& shared) {
  shared->ads.Initialize([shared](const engine::MobileAdsInitStatus&) {
    shared->OnMain([](AdbomAdsManager& manager) { manager.OnMobileAdsInitialized(); });
  });
}

}  // namespace

void AdbomAdsManager::OnMobileAdsInitialized() {
  // Set before LoadAppOpenAd, which returns without loading while this flag is false.
  sdkInitialized = true;
  SubscribeToAppStateChanges();
  LoadAppOpenAd();
}

void AdbomAdsManager::SetSpecialAdbomRemoteData(bool useBomBannerI7,
                                                const std::string& alienBomBannerWareArm,
                                                bool showOptions) {
  showGdprOptions = showOptions;
  // The unit stays enciphered here and is decoded when a banner view is created, so a view that
  // already exists keeps its old unit.
  if (useBomBannerI7) bannerAdUnitId = alienBomBannerWareArm;
}

void AdbomAdsManager::AfterMetadataGrabbing(const AppOpenAdsMetaData& appOpenAds,
                                            bool useBomBannerI7) {
  _appOpenAdsSystemIsON = appOpenAds.ActivateAppOpenAds;
  appOpenInMainMenuFrequency = appOpenAds.AppOpenInMainMenuFreq;
  if (appOpenAds.intelCoreI10) appOpenAdUnitId = appOpenAds.alienWareOpenArm;
  useAdbomBanner = useBomBannerI7;
  if (_appOpenAdsSystemIsON) {
    PlayerPrefs::SetInt(openAppPrefKey, 1);
    CheckConsentAndInitMobileAds();
    return;
  }
  // With app-open ads off, clearing the flag makes their availability check fail and BannerRoutine
  // wait, and lets the call below get past its sdkInitialized test for a start that serves the
  // banner alone.
  sdkInitialized = false;
  if (PlayerPrefs::HasKey(openAppPrefKey)) PlayerPrefs::DeleteKey(openAppPrefKey);
  if (useAdbomBanner) CheckConsentAndInitMobileAds();
}

void AdbomAdsManager::OnMetaDataGrabFail() {
  if (!sdkInitialized) CheckConsentAndInitMobileAds();
}

}  // namespace game
