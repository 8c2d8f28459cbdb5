/*
 * Keeps the simulated SDK's state in one engine module, which the static calls look up in the
 * current engine each time. The plain setters record what was asked, while Init and the ads answer
 * through Deliver, which waits on the answer thread and then posts to the engine's queue. The
 * module also holds weak references to the banners and reloads them from its frame phase.
 */
#include "platform/sdk/mediation_sdk.h"

#include <array>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/sdk/mediation_sdk_ads.h"
#include "platform/sdk/sdk_setting.h"

namespace engine {
namespace {

// Must stay in the order of MediationBannerAnchor, since names and values are converted by index
// in both directions: BottomCenter is 7 and so is its name here.
constexpr std::array<std::string_view, 9> kAnchorNames{
    "TopLeft",     "TopCenter",  "TopRight",     "CenterLeft",  "Center",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight",
};

MediationSdkState& State() {
  return Engine::Current().Module<MediationSdkState>();
}

}  // namespace

std::string_view MediationBannerAnchorName(MediationBannerAnchor anchor) {
  return kAnchorNames[static_cast<size_t>(anchor)];
}

std::optional<MediationBannerAnchor> MediationBannerPosition::anchor() const {
  for (size_t i = 0; i < kAnchorNames.size(); ++i) {
    if (kAnchorNames[i] == description_) return static_cast<MediationBannerAnchor>(i);
  }
  return std::nullopt;
}

void MediationSdk::SetMetaData(std::string_view key, std::string_view value) {
  State().metaData.emplace_back(key, value);
}

void MediationSdk::SetConsent(bool consent) {
  State().consent = consent;
}

void MediationSdk::ValidateIntegration() {
  State().integrationValidated = true;
}

void MediationSdk::SetAdaptersDebug(bool on) {
  State().adaptersDebug = on;
}

void MediationSdk::LaunchTestSuite() {
  ++State().testSuiteLaunches;
}

void MediationSdk::SetPauseState(bool paused) {
  State().pauseStates.push_back(paused);
}

void MediationSdk::Init(std::string_view appKey, std::string_view userId) {
  MediationSdkState& sdk = State();
  sdk.initCalls.push_back({std::string(appKey), std::string(userId)});
  MediationInitOutcome outcome;
  // The outcome is taken when Init is called, not when it is delivered, so repeated calls use the
  // queued outcomes in call order. With none queued, the default outcome succeeds.
  if (!sdk.initOutcomes.empty()) {
    outcome = std::move(sdk.initOutcomes.front());
    sdk.initOutcomes.pop_front();
  }
  sdk.Deliver([&sdk, outcome = std::move(outcome)] {
    if (outcome.succeeds) {
      // Set before the event, so a success handler can load ads straight away. A load asked before
      // this point fails as not initialised, even if Init was already called.
      sdk.initialized = true;
      sdk.initSuccess.Raise(MediationConfiguration{});
    } else {
      // The pointer leads into this lambda's own copy of the outcome, so a handler must copy the
      // error if it wants to keep it.
      sdk.initFailed.Raise(outcome.error ? &*outcome.error : nullptr);
    }
  });
}

MediationSdkEvent<const MediationConfiguration&>& MediationSdk::InitSuccessEvent() {
  return State().initSuccess;
}

MediationSdkEvent<const MediationError*>& MediationSdk::InitFailedEvent() {
  return State().initFailed;
}

MediationSdkState::MediationSdkState() : owner_(Engine::Current()) {
  if (auto fill = SdkSettingNumber("GAME_MEDIATION_SDK_FILL")) {
    // One setting drives all three ad kinds, and any number other than 0 means fill. Without the
    // setting the defaults stand.
    interstitial.fill = rewarded.fill = banner.fill = *fill != 0;
  }
  if (auto ms = SdkSettingNumber("GAME_MEDIATION_SDK_LATENCY_MS")) {
    // Negative values become no delay: -50 gives 0 ms.
    latency = std::chrono::milliseconds(std::max(0L, *ms));
  }
}

MediationSdkState::~MediationSdkState() = default;

MediationAdKindState& MediationSdkState::Kind(MediationAdKind kind) {
  switch (kind) {
    case MediationAdKind::Interstitial:
      return interstitial;
    case MediationAdKind::Rewarded:
      return rewarded;
    case MediationAdKind::Banner:
      break;
  }
  return banner;
}

void MediationSdkState::Deliver(std::function<void()> action) {
  thread_.Run(latency, [owner = &owner_, action = std::move(action)] { owner->Post(action); });
}

bool MediationSdkState::WaitForIdle(std::chrono::milliseconds bound) {
  return thread_.WaitForIdle(bound);
}

void MediationSdkState::TrackBanner(const std::shared_ptr<MediationBannerAd>& banner) {
  // Banners that no longer exist are dropped on each addition, so the list does not grow with
  // every banner ever made.
  std::erase_if(banners_, [](const auto& b) { return b.expired(); });
  banners_.push_back(banner);
}

void MediationSdkState::RefreshBanners() {
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    // A banner whose first load has not succeeded is skipped, so the timer does not retry it.
    // LoadAd answers later through the queue, so no handler runs while this loop walks the list.
    if (banner && banner->loaded() && !banner->destroyed() && !banner->refreshPaused()) {
      banner->LoadAd();
    }
  }
}

void MediationSdkState::OnFramePhase(float) {
  sinceRefresh_ += Time::unscaledDeltaTime;
  // One timer serves all banners: with the default 30 seconds, a banner loaded at second 25 is
  // reloaded 5 seconds later. The small slack absorbs rounding in the summed frame times.
  if (sinceRefresh_ + 1e-5 < bannerRefreshSeconds) return;
  // Any overshoot is discarded, so a 65-second frame causes one refresh, not two.
  sinceRefresh_ = 0;
  RefreshBanners();
}

}  // namespace engine
