#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/sdk/sdk_answer_thread.h"
#include "platform/sdk/mediation_ad_screen.h"
#include "platform/sdk/mobile_ads_sdk_event.h"

namespace engine {

struct AdError {
  int code = 0;
  std::string message;
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode = "USD";
};

// A request for one ad; the game sends the defaults.
struct AdRequest {};

// What a finished initialisation reports; the game reads nothing of it.
struct MobileAdsInitStatus {};

enum class AppState { Foreground, Background };

// The SDK's own banner position codes.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize Banner() { return {320, 50}; }
};

// Stands in for the mobile ads SDK: initialisation, app-open ads, banner
// views (mobile_ads_sdk_ads.h) and the application's foreground and
// background events. Every answer and every ad event comes from the SDK's own
// thread after the latency; a shown ad is a full-screen panel with a close
// button. State lives with the engine, so each test's engine starts clean.
// Settings: GAME_MOBILE_ADS_SDK_FILL ("0" for no fill), GAME_MOBILE_ADS_SDK_LATENCY_MS.
class MobileAdsSdk : public EngineModule {
 public:
  MobileAdsSdk();

  // The SDK of the running engine; main thread.
  static MobileAdsSdk& Current();

  // Set by tests and settings before the request they shape.
  std::chrono::milliseconds latency{0};
  bool appOpenFill = true;
  bool bannerFill = true;
  bool appOpenShowFails = false;
  bool appStateSubscriptionFails = false;

  // What the game asked. Identifiers are kept for tests only, never logged.
  std::atomic<int> initializeRequests{0};
  std::vector<std::string> appOpenLoads;  // main thread
  std::vector<std::string> bannerLoads;   // main thread
  int appOpenShows = 0;

  MediationAdScreen screen;

  // Any thread; completes on the SDK's thread, once per call.
  void Initialize(std::function<void(const MobileAdsInitStatus&)> done);
  // Main thread. Handlers run on the SDK's thread; empty when the
  // subscription fails.
  std::optional<int> SubscribeAppStateChanged(std::function<void(AppState)> handler);
  void UnsubscribeAppStateChanged(int id);
  size_t appStateListenerCount() const { return appStateChanged_.listenerCount(); }
  // The application went to the background or came back: the engine's pause
  // events call it, and tests may.
  void NotifyAppState(AppState state);

  // Runs `job` on the SDK's thread once the latency has passed.
  void Deliver(std::function<void()> job) { thread_.Run(latency, std::move(job)); }
  bool WaitForIdle(std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    return thread_.WaitForIdle(bound);
  }

 private:
  MobileAdsEvent<AppState> appStateChanged_;
  Ref<GameObject> appStateWatcher_;
  SdkAnswerThread thread_;  // last: joined first, before the state it reads
};

}  // namespace engine
