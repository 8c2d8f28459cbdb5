/*
 * Answers the game through Deliver, so callbacks run on the SDK's answer thread after the latency
 * instead of inside the calling function. Application-state changes start at a watcher object's
 * pause callback, pass through NotifyAppState and end at the subscribed handlers. The environment
 * settings are read once, when the module is built.
 */
#include "platform/sdk/mobile_ads_sdk.h"

#include <algorithm>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/sdk_setting.h"

namespace engine {
namespace {

// Turns the engine's pause events into the SDK's application-state events.
class AppStateWatcher : public Behaviour {
 public:
  MobileAdsSdk* sdk = nullptr;
  void OnApplicationPause(bool paused) override {
    sdk->NotifyAppState(paused ? AppState::Background : AppState::Foreground);
  }
};

}  // namespace

MobileAdsSdk::MobileAdsSdk() {
  // An unset setting leaves both fills on; 0 turns both off, and another number, such as -1, turns
  // both on.
  if (auto fill = SdkSettingNumber("GAME_MOBILE_ADS_SDK_FILL")) {
    appOpenFill = bannerFill = *fill != 0;
  }
  if (auto ms = SdkSettingNumber("GAME_MOBILE_ADS_SDK_LATENCY_MS")) {
    latency = std::chrono::milliseconds(std::max(0L, *ms));
  }
}

MobileAdsSdk& MobileAdsSdk::Current() {
  return Engine::Current().Module<MobileAdsSdk>();
}

void MobileAdsSdk::Initialize(std::function<void(const MobileAdsInitStatus&)> done) {
  ++initializeRequests;
  Deliver([done = std::move(done)] {
    if (done) done(MobileAdsInitStatus{});
  });
}

std::optional<int> MobileAdsSdk::SubscribeAppStateChanged(std::function<void(AppState)> handler) {
  if (appStateSubscriptionFails) {
    Log::Warning("mobile ads SDK: application-state subscription failed");
    return std::nullopt;
  }
  // The first subscription that gets this far creates the watcher, which then forwards for later
  // subscribers too.
  if (!appStateWatcher_) {
    GameObject& go = GameObject::Create("Mobile Ads App State");
    go.AddComponent<AppStateWatcher>().sdk = this;
    DontDestroyOnLoad(go);
    appStateWatcher_ = &go;
  }
  return appStateChanged_.Add(std::move(handler));
}

void MobileAdsSdk::UnsubscribeAppStateChanged(int id) {
  appStateChanged_.Remove(id);
}

void MobileAdsSdk::NotifyAppState(AppState state) {
  // Handlers are looked up when the job runs, so one added during the latency still receives this
  // state.
  Deliver([this, state] { appStateChanged_.Raise(state); });
}

}  // namespace engine
