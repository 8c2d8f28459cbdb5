#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/mobile_ads_sdk_ads.h"
#include "services/ads/adbom_banner_control.h"
#include "services/startup/meta_data_receiver.h"

namespace game {

// The first ad system: runs the consent platform SDK's consent step for the
// consent scene, starts the mobile ads SDK, and shows its app-open ads and
// banner. Persistent (SetUpSingleton), placed in the consent scene.
class AdbomAdsManager : public engine::Behaviour,
                        public AdbomMetaDataReceiver,
                        public AdbomBannerControl {
 public:
  // May run on the consent SDK's thread: it must only touch what is safe there.
  using Action = std::function<void()>;

  static inline engine::Ref<AdbomAdsManager> Instance;
  static constexpr const char* eeaPrefKey = "PrefPlayerIsInEEA";

  // Start-up and consent.
  bool _appOpenAdsSystemIsON = false;
  bool sdkInitialized = false;
  bool consentFlowRunning = false;
  bool showGdprOptions = true;
  bool useAdbomBanner = false;
  std::string openAppPrefKey = "RegistredOpenAppPRef";

  // App-open ads and banner.
  std::string appOpenAdUnitId;  // enciphered
  std::shared_ptr<engine::AppOpenAd> appOpenAd;
  engine::WallClock::TimePoint appOpenAdExpiry{};
  int appOpenInMainMenuFrequency = 0;
  int appOpenInMainMenuImpCounter = 0;
  bool AppOpenAdShownAtStartUp = false;
  bool subscribedToAppState = false;
  std::string bannerAdUnitId;  // enciphered
  std::shared_ptr<engine::BannerView> bannerView;
  int bannerPosition = 0;  // the mobile ads SDK's position code

  AdbomAdsManager();

  bool ShowGdprOptions() const { return showGdprOptions; }
  // Written on the consent SDK's thread.
  bool consentInfoUpdated() const;
  bool consentInfoUpdateFailed() const;

  // Runs `callback` once, when the consent step that this call starts ends.
  // The debug flag is ignored: the request always has the default parameters.
  void UpdateConsentInformation(Action callback, bool debug = false);
  void CheckConsentAndInitMobileAds();
  // Safe on any thread.
  void InitTheMobileAdsSdk();

  void LoadAppOpenAd();
  bool IsAdbomAppOpenAdAvailable() const;
  void ShowAppOpenAd();
  void SubscribeToAppStateChanges();
  int AppOpenInMainMenuFrequency() const { return appOpenInMainMenuFrequency; }
  void SetAppOpenInMainMenuFrequency(int value) { appOpenInMainMenuFrequency = value; }
  int AppOpenInMainMenuImpCounter() const { return appOpenInMainMenuImpCounter; }
  void SetAppOpenInMainMenuImpCounter(int value) { appOpenInMainMenuImpCounter = value; }

  void SetAdbomBannerPosition(int position) override { bannerPosition = position; }
  void InitializeAndShowBannerAd() override;
  void CheckBannerStateAfterGdprOptions();
  void DestroyBannerView() override;
  void HideBannerView();

  void SetSpecialAdbomRemoteData(bool useBomBannerI7, const std::string& alienBomBannerWareArm,
                                 bool showGdprOptions) override;
  void AfterMetadataGrabbing(const AppOpenAdsMetaData& appOpenAds, bool useBomBannerI7) override;
  void OnMetaDataGrabFail() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Internal; public for the SDKs' handlers, which run on the main thread.
  struct Shared;
  void ShowConsentFormStep(Action callback);
  void OnConsentFormResult(const std::optional<engine::ConsentError>& error);
  void OnMobileAdsInitialized();
  void OnAppOpenAdLoaded(std::shared_ptr<engine::AppOpenAd> ad);
  void OnAppStateChanged(engine::AppState state);

 private:
  engine::Routine ConsentAndInitRoutine();
  void LoadAndShowConsentForm();
  engine::Routine BannerRoutine();
  void LoadBannerView();
  void CreateBannerView();
  void BindMainMenuAppOpenAd();

  // What the SDKs' threads reach; it outlives this manager.
  std::shared_ptr<Shared> shared_;
  std::optional<int> appStateSubscription_;
};

}  // namespace game
