#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/math/math.h"
#include "platform/sdk/mediation_ad_screen.h"
#include "platform/sdk/mediation_sdk_event.h"
#include "platform/sdk/sdk_answer_thread.h"

namespace engine {

struct MediationError {
  int code = 0;
  std::string message;
};

// What the SDK reports with a successful initialisation; the game reads nothing of it.
struct MediationConfiguration {};

struct MediationAdInfo {
  std::string adUnitId;
};

struct MediationReward {
  std::string name = "reward";
  int amount = 1;
};

enum class MediationBannerAnchor {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};
std::string_view MediationBannerAnchorName(MediationBannerAnchor anchor);

// Where the game wants a banner: a preset, described by its name, or a point
// described as "Custom".
class MediationBannerPosition {
 public:
  MediationBannerPosition(std::string description, Vector2 point = {})
      : description_(std::move(description)), point_(point) {}
  static MediationBannerPosition Preset(MediationBannerAnchor anchor) {
    return MediationBannerPosition(std::string(MediationBannerAnchorName(anchor)));
  }
  static MediationBannerPosition Custom(Vector2 point) { return {"Custom", point}; }

  const std::string& description() const { return description_; }
  Vector2 point() const { return point_; }
  // The preset whose name is the description exactly, if there is one.
  std::optional<MediationBannerAnchor> anchor() const;

 private:
  std::string description_;
  Vector2 point_;
};

struct MediationAdSize {
  bool adaptive = false;
  int width = 0;  // -1: the full screen width
  static MediationAdSize Adaptive(int width) { return {true, width}; }
};

// The banner configuration takes presets only.
struct MediationBannerConfig {
  MediationAdSize size;
  std::string placementName;
  MediationBannerAnchor position = MediationBannerAnchor::BottomCenter;
  bool displayOnLoad = true;
  bool respectSafeArea = false;
};

// The outcome of one initialisation request; a failure may come without an error.
struct MediationInitOutcome {
  bool succeeds = true;
  std::optional<MediationError> error;
};

enum class MediationAdKind { Interstitial, Rewarded, Banner };

// Behaviour of one ad kind, set by tests and settings, and what was asked of it.
struct MediationAdKindState {
  bool fill = true;
  bool displayFails = false;
  int loadRequests = 0;
  int shows = 0;
};

class MediationBannerAd;

// Stands in for the ad mediation SDK. Initialisation, loads and shows answer
// from the SDK's own thread after the latency; the answers reach the game on
// the main thread through the engine's own queue. Nothing leaves the machine,
// and the app key is kept for tests only, never logged.
class MediationSdk {
 public:
  // The privacy key of the SDK's own ad network.
  static constexpr std::string_view kOwnNetworkCoppaKey = "HouseAds_coppa";

  static void SetMetaData(std::string_view key, std::string_view value);
  static void SetConsent(bool consent);
  static void ValidateIntegration();
  static void SetAdaptersDebug(bool on);
  static void LaunchTestSuite();
  static void SetPauseState(bool paused);
  // Answers later through InitSuccessEvent or InitFailedEvent.
  static void Init(std::string_view appKey, std::string_view userId = {});
  static MediationSdkEvent<const MediationConfiguration&>& InitSuccessEvent();
  // The error may be null.
  static MediationSdkEvent<const MediationError*>& InitFailedEvent();
};

// The SDK's state lives with the engine, so each test's engine starts clean.
// Settings: GAME_MEDIATION_SDK_FILL ("0" for no fill), GAME_MEDIATION_SDK_LATENCY_MS.
class MediationSdkState : public EngineModule {
 public:
  struct InitCall {
    std::string appKey;
    std::string userId;
  };

  MediationSdkState();
  ~MediationSdkState() override;

  // Set by tests and settings.
  std::chrono::milliseconds latency{0};
  std::deque<MediationInitOutcome> initOutcomes;  // one per Init; success once empty
  MediationAdKindState interstitial, rewarded, banner;
  double rewardSeconds = 5;          // real time a rewarded video plays before it rewards
  double bannerRefreshSeconds = 30;  // real time between the automatic refreshes of a banner

  // What the game asked, in order.
  std::vector<InitCall> initCalls;
  std::vector<std::pair<std::string, std::string>> metaData;
  std::optional<bool> consent;
  bool integrationValidated = false;
  bool adaptersDebug = false;
  int testSuiteLaunches = 0;
  std::vector<bool> pauseStates;
  bool initialized = false;

  MediationSdkEvent<const MediationConfiguration&> initSuccess;
  MediationSdkEvent<const MediationError*> initFailed;
  MediationAdScreen screen;

  MediationAdKindState& Kind(MediationAdKind kind);
  // Runs `action` on the main thread once the latency has passed on the SDK's thread.
  void Deliver(std::function<void()> action);
  // Blocks until everything handed to Deliver is queued for the main thread,
  // or the bound has passed; true when idle. The next frame then delivers it.
  bool WaitForIdle(std::chrono::milliseconds bound = std::chrono::seconds(10));

  void TrackBanner(const std::shared_ptr<MediationBannerAd>& banner);
  // Reloads every live banner whose refresh is not paused, as the timer does.
  void RefreshBanners();
  void OnFramePhase(float) override;

 private:
  Engine& owner_;
  std::vector<std::weak_ptr<MediationBannerAd>> banners_;
  double sinceRefresh_ = 0;
  SdkAnswerThread thread_;  // last: joined first, before the state it reads
};

}  // namespace engine
