#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/interaction/service_requests.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/mediation_sdk_ads.h"

namespace game {

// The second ad system: drives the ad mediation SDK's initialisation, its
// interstitial and rewarded video, and its banner. Every operation is safe
// before the SDK is initialised and then reports that no ad is available.
// Persistent (SetUpSingleton); MediationStateManager starts it.
class MediationAdsManager : public engine::Behaviour {
 public:
  using InterstitialCallback = std::function<void()>;

  static inline engine::Ref<MediationAdsManager> instance;

  // Initialisation.
  bool _adsInitialized = false;
  bool initInProgress = false;
  int initRetries = 0;
  int maxInitRetries = 5;
  bool initEventsHooked = false;
  bool fullScreenAdsDisabled = false;
  bool bannersDisabled = false;
  bool _showMediationBanner = false;
  engine::MediationBannerPosition _mediationBannerPos =
      engine::MediationBannerPosition::Preset(engine::MediationBannerAnchor::TopCenter);
  bool _debugMediationIntegration = false;
  std::string appKey;  // enciphered

  // Interstitials and rewarded videos.
  float _interstitialCooldown = 90;  // seconds of real time
  bool countTowardCooldown = true;
  InterstitialCallback pendingInterstitialCallback;
  RewardCallback pendingRewardCallback;
  std::string interstitialAdUnitId;  // enciphered
  std::string rewardedAdUnitId;      // enciphered
  std::shared_ptr<engine::MediationInterstitialAd> interstitialAd;
  std::shared_ptr<engine::MediationRewardedAd> rewardedAd;
  int interstitialLoadFailures = 0;
  int rewardedLoadFailures = 0;

  // Banner.
  std::shared_ptr<engine::MediationBannerAd> bannerAd;
  std::string bannerAdUnitId;  // enciphered
  int bannerLoadFailures = 0;

  MediationAdsManager();

  // Real time since start-up of the last counted interstitial; one value per run.
  static double& lastInterstitialTime();

  bool AreAdsInitialized() const { return _adsInitialized; }
  void SetAreAdsInitialized(bool value) { _adsInitialized = value; }
  bool ShowMediationBanner() const { return _showMediationBanner; }
  void SetShowMediationBanner(bool value) { _showMediationBanner = value; }
  float InterstitialsCooldown() const { return _interstitialCooldown; }
  void SetInterstitialsCooldown(float seconds) { _interstitialCooldown = seconds; }

  void InitMediationAds();
  void FinishInitializingMediationSdk();

  void ShowInterstitialsAds(InterstitialCallback callback);
  void ForceShowInterstitialAds(InterstitialCallback callback, bool countsForCooldown);
  bool CanShowForcedInterstitialsAdsNow() const;
  bool CanShowInterstitialNow() const;
  bool IsInterstitialAdAvailable() const;
  float ElapsedTimeSinceLastInterstitial() const;
  bool IsRewardedVideoAdReady() const;
  void ShowRewardedVideoForAReward(RewardCallback callback);

  void reShowBanners();
  void HideBanners();
  void DestroyBanner();
  void PauseBannerAutoRefresh();
  void ResumeBannerAutoRefresh();
  // A custom position is not supported by the banner configuration: BottomCenter.
  static engine::MediationBannerAnchor ToConfigBannerPosition(
      const engine::MediationBannerPosition& position);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Internal; public for the SDK's handlers and the delayed calls by name.
  void OnMediationInitSuccess(const engine::MediationConfiguration& configuration);
  void OnMediationInitFailed(const engine::MediationError* error);
  void HandleInitFailure(std::string_view text);
  void RetryInitialization();
  void EnsureInterstitialAd();
  void LoadInterstitialAd();
  void EnsureRewardedAd();
  void LoadRewardedAd();
  void EnsureBannerAd();
  void LoadBannerAd();

 private:
  bool CooldownPassed() const;
  bool InterstitialReady() const;
  void ShowReadyInterstitial(InterstitialCallback callback, bool countsForCooldown);
  void FinishInterstitial(bool closed);
  void FinishReward(bool rewarded);
  void OnBannerFailed();
  // The decoded setting, or empty (logged without the value) when it is damaged.
  static std::string DecodeAdUnitId(const std::string& enciphered, std::string_view kind);

  bool rewardedVideoEnded_ = true;  // the video on screen rewarded or failed to display
  std::vector<engine::MediationSdkSubscription> initHandlers_;
  std::vector<engine::MediationSdkSubscription> interstitialHandlers_;
  std::vector<engine::MediationSdkSubscription> rewardedHandlers_;
  std::vector<engine::MediationSdkSubscription> bannerHandlers_;
};

}  // namespace game
