#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/mobile_ads_sdk_event.h"

namespace engine {

// A full-screen ad shown when the application opens or comes back. Its events
// come from the SDK's thread and stop once it is destroyed.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

  // Main thread; answers on the SDK's thread with an ad, or with an error
  // (no fill, or an empty identifier).
  static void Load(std::string adUnitId, const AdRequest& request, LoadCallback done);

  const std::string& adUnitId() const { return adUnitId_; }
  // Any thread: loaded, neither shown nor destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Main thread. Shows the ad's panel; its close button closes it.
  void Show();
  void Destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }

  MobileAdsEvent<AdValue> OnAdPaid;
  MobileAdsEvent<> OnAdImpressionRecorded;
  MobileAdsEvent<> OnAdClicked;
  MobileAdsEvent<> OnAdFullScreenContentOpened;
  MobileAdsEvent<> OnAdFullScreenContentClosed;
  MobileAdsEvent<AdError> OnAdFullScreenContentFailed;

 private:
  AppOpenAd(MobileAdsSdk& sdk, std::string adUnitId) : sdk_(sdk), adUnitId_(std::move(adUnitId)) {}
  // Raises on the SDK's thread unless the ad has been destroyed by then.
  void Raise(std::function<void(AppOpenAd&)> raise);

  MobileAdsSdk& sdk_;
  std::string adUnitId_;
  std::atomic<bool> shown_{false};
  std::atomic<bool> destroyed_{false};
};

// A banner placed at one of the SDK's positions. It is shown only when the
// game asks, usually from its loaded event.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Main thread.
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // Main thread; answers on the SDK's thread.
  void LoadAd(const AdRequest& request);
  // Main thread.
  void Show();
  void Hide();
  void Destroy();
  bool visible() const { return visible_; }
  bool destroyed() const { return destroyed_; }

  MobileAdsEvent<> OnBannerAdLoaded;
  MobileAdsEvent<AdError> OnBannerAdLoadFailed;
  MobileAdsEvent<AdValue> OnAdPaid;
  MobileAdsEvent<> OnAdImpressionRecorded;
  MobileAdsEvent<> OnAdClicked;
  MobileAdsEvent<> OnAdFullScreenContentOpened;
  MobileAdsEvent<> OnAdFullScreenContentClosed;

 private:
  BannerView(MobileAdsSdk& sdk, std::string adUnitId, AdSize size, AdPosition position)
      : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

  MobileAdsSdk& sdk_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = false;
  std::atomic<bool> destroyed_{false};
};

}  // namespace engine
