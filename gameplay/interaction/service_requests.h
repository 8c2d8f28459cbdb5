#pragma once

#include <functional>
#include <utility>

#include "platform/engine/object.h"

namespace game {

// One call from gameplay into the services layer. The service that answers it
// binds it when it registers; until then, or once that service is gone, the
// call is skipped. Gameplay never includes a services header.
class ServiceRequest {
 public:
  void Bind(engine::Object& owner, std::function<void()> call);
  void Send() const;

 private:
  engine::Ref<engine::Object> owner_;
  std::function<void()> call_;
};

// Hooks that one service binds for gameplay to call. Until it binds them, or
// once that service is gone, Get() gives null and the caller skips the call.
template <class Hooks>
class ServiceBinding {
 public:
  void Bind(engine::Object& owner, Hooks hooks) {
    owner_ = &owner;
    hooks_ = std::move(hooks);
  }
  const Hooks* Get() const { return owner_ ? &hooks_ : nullptr; }

 private:
  engine::Ref<engine::Object> owner_;
  Hooks hooks_;
};

// AdbomAdsManager.Instance's app-open ad, as the main menu's start-up flow
// reads and writes it. The values live in the ad system and outlast the menu.
struct AppOpenAdHooks {
  std::function<int()> impCounter;  // AppOpenInMainMenuImpCounter
  std::function<void(int)> setImpCounter;
  std::function<int()> frequency;        // AppOpenInMainMenuFrequency
  std::function<bool()> shownAtStartUp;  // AppOpenAdShownAtStartUp
  std::function<void(bool)> setShownAtStartUp;
  std::function<bool()> isAvailable;  // IsAdbomAppOpenAdAvailable
  std::function<void()> show;         // ShowAppOpenAd
};

// Gets true once the reward was earned, false when no video could be shown.
using RewardCallback = std::function<void(bool)>;

// The requests that gameplay makes of the services.
struct ServiceRequests {
  // MediationAdsManager.instance.ShowInterstitialsAds with no completion callback.
  static inline ServiceRequest showInterstitialsAds;
  // NewRatingManager.instance.RequestGameRating with no settings: the automatic request.
  static inline ServiceRequest requestGameRating;
  // MediationAdsManager.instance.ShowRewardedVideoForAReward(callback).
  static inline ServiceBinding<std::function<void(RewardCallback)>> showRewardedVideoForAReward;
  // MediationAdsManager.instance.IsRewardedVideoAdReady(): a rewarded video can be shown now.
  static inline ServiceBinding<std::function<bool()>> isRewardedVideoAdReady;
  static inline ServiceBinding<AppOpenAdHooks> mainMenuAppOpenAd;
  // AfterConsentsSystemsInitializers.Instance.SystemsHaveBeenInitialized.
  static inline ServiceBinding<std::function<bool()>> systemsHaveBeenInitialized;
};

}  // namespace game
