#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/mediation_sdk_event.h"

namespace engine {

// An interstitial or rewarded ad of the simulated mediation SDK. Made with
// Create; events arrive on the main thread and stop once the ad is gone.
class MediationFullScreenAd : public std::enable_shared_from_this<MediationFullScreenAd> {
 public:
  virtual ~MediationFullScreenAd() = default;

  const std::string& adUnitId() const { return info_.adUnitId; }
  void LoadAd();
  bool IsAdReady() const { return ready_; }
  // Not ready, or another full-screen ad on screen: the display fails.
  void ShowAd(std::string_view placementName = {});

  MediationSdkEvent<const MediationAdInfo&> onAdLoaded;
  MediationSdkEvent<const MediationError&> onAdLoadFailed;
  MediationSdkEvent<const MediationAdInfo&> onAdDisplayed;
  MediationSdkEvent<const MediationError&> onAdDisplayFailed;
  MediationSdkEvent<const MediationAdInfo&> onAdClicked;
  MediationSdkEvent<const MediationAdInfo&> onAdClosed;

 protected:
  MediationFullScreenAd(std::string adUnitId, MediationAdKind kind)
      : info_{std::move(adUnitId)}, kind_(kind) {}
  // Raises the event on the main thread after the SDK's latency, if the ad still exists.
  template <class Self, class Raise>
  static void DeliverTo(Self& self, Raise raise) {
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(self.shared_from_this());
    Engine::Current().Module<MediationSdkState>().Deliver([weak, raise] {
      if (auto ad = weak.lock()) raise(*ad);
    });
  }
  virtual void EarnReward() {}

  MediationAdInfo info_;

 private:
  void ShowPanel(MediationSdkState& sdk);
  void Close();

  MediationAdKind kind_;
  bool ready_ = false;
};

class MediationInterstitialAd : public MediationFullScreenAd {
 public:
  static std::shared_ptr<MediationInterstitialAd> Create(std::string adUnitId) {
    return std::shared_ptr<MediationInterstitialAd>(
        new MediationInterstitialAd(std::move(adUnitId)));
  }

 private:
  explicit MediationInterstitialAd(std::string adUnitId)
      : MediationFullScreenAd(std::move(adUnitId), MediationAdKind::Interstitial) {}
};

class MediationRewardedAd : public MediationFullScreenAd {
 public:
  static std::shared_ptr<MediationRewardedAd> Create(std::string adUnitId) {
    return std::shared_ptr<MediationRewardedAd>(new MediationRewardedAd(std::move(adUnitId)));
  }

  MediationSdkEvent<const MediationReward&> onAdRewarded;

 private:
  explicit MediationRewardedAd(std::string adUnitId)
      : MediationFullScreenAd(std::move(adUnitId), MediationAdKind::Rewarded) {}
  void EarnReward() override;
};

// A banner of the simulated mediation SDK; it reloads itself every
// bannerRefreshSeconds of real time unless its refresh is paused.
class MediationBannerAd : public std::enable_shared_from_this<MediationBannerAd> {
 public:
  static std::shared_ptr<MediationBannerAd> Create(std::string adUnitId,
                                                   MediationBannerConfig config);

  const std::string& adUnitId() const { return info_.adUnitId; }
  const MediationBannerConfig& config() const { return config_; }
  void LoadAd();
  void ShowAd();
  void HideAd();
  // No further events; the banner leaves the screen.
  void DestroyAd();
  void PauseAutoRefresh() { refreshPaused_ = true; }
  void ResumeAutoRefresh() { refreshPaused_ = false; }
  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }
  bool refreshPaused() const { return refreshPaused_; }

  MediationSdkEvent<const MediationAdInfo&> onAdLoaded;
  MediationSdkEvent<const MediationError&> onAdLoadFailed;
  MediationSdkEvent<const MediationAdInfo&> onAdDisplayed;
  MediationSdkEvent<const MediationError&> onAdDisplayFailed;
  MediationSdkEvent<const MediationAdInfo&> onAdClicked;
  MediationSdkEvent<const MediationAdInfo&> onAdCollapsed;
  MediationSdkEvent<const MediationAdInfo&> onAdLeftApplication;
  MediationSdkEvent<const MediationAdInfo&> onAdExpanded;

 private:
  MediationBannerAd(std::string adUnitId, MediationBannerConfig config)
      : info_{std::move(adUnitId)}, config_(std::move(config)) {}
  void SetVisible(bool visible);

  MediationAdInfo info_;
  MediationBannerConfig config_;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
  bool refreshPaused_ = false;
};

}  // namespace engine
