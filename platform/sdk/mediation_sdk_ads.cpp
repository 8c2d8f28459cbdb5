/*
 * Implements the ads' load, show and close steps on top of the shared SDK state. Whether a load
 * succeeds is decided when it is asked, but the ad's own flags and events change only when the
 * answer is delivered. Pending answers and panel callbacks hold weak pointers, so an ad can be
 * released at any time and its late answers are dropped. Full-screen ads must be loaded again
 * before each show, while a loaded banner can be hidden and shown repeatedly.
 */
#include "platform/sdk/mediation_sdk_ads.h"

namespace engine {
namespace {

constexpr int kNoFillCode = 509;
constexpr int kNotInitializedCode = 508;
constexpr int kShowFailedCode = 510;

MediationSdkState& State() {
  return Engine::Current().Module<MediationSdkState>();
}

// What a load will answer, decided when it is asked.
std::optional<MediationError> LoadError(MediationSdkState& sdk, MediationAdKindState& kind) {
  // Counted before the checks, so loadRequests includes the loads that fail. A missing
  // initialisation is reported ahead of a missing fill.
  ++kind.loadRequests;
  if (!sdk.initialized) return MediationError{kNotInitializedCode, "SDK is not initialised"};
  if (!kind.fill) return MediationError{kNoFillCode, "No fill"};
  return std::nullopt;
}

// The strip of a banner: 60% of the screen wide, at its preset.
std::pair<Vector2, Vector2> BannerRect(MediationBannerAnchor anchor) {
  // The anchors form a 3 by 3 grid, with the column from index % 3 and the row from index / 3, row
  // 0 at the top. BottomCenter (7) is column 1, row 2: x runs from 0.2 to 0.8 and y from 0 to
  // 0.08. TopLeft (0) starts at x 0, y 0.92.
  constexpr float kWidth = 0.6f, kHeight = 0.08f;
  const int index = static_cast<int>(anchor);
  const float xMin = (index % 3) * (1 - kWidth) / 2;
  const float yMin = (2 - index / 3) * (1 - kHeight) / 2;
  return {{xMin, yMin}, {xMin + kWidth, yMin + kHeight}};
}

}  // namespace

void MediationFullScreenAd::LoadAd() {
  MediationSdkState& sdk = State();
  std::optional<MediationError> error = LoadError(sdk, sdk.Kind(kind_));
  DeliverTo(*this, [error](MediationFullScreenAd& ad) {
    // A failed load also clears the readiness left by an earlier successful one.
    ad.ready_ = !error;
    if (error) {
      ad.onAdLoadFailed.Raise(*error);
    } else {
      ad.onAdLoaded.Raise(ad.info_);
    }
  });
}

void MediationFullScreenAd::ShowAd(std::string_view) {
  MediationSdkState& sdk = State();
  MediationAdKindState& kind = sdk.Kind(kind_);
  // Readiness is spent by the attempt itself, so after a failed display the ad must be loaded
  // again as well.
  const bool ready = std::exchange(ready_, false);
  if (!ready || kind.displayFails || sdk.screen.fullScreenShown()) {
    DeliverTo(*this, [](MediationFullScreenAd& ad) {
      ad.onAdDisplayFailed.Raise(MediationError{kShowFailedCode, "Ad could not be shown"});
    });
    return;
  }
  ++kind.shows;
  // The panel appears at once; onAdDisplayed follows only after the latency.
  ShowPanel(sdk);
  DeliverTo(*this, [](MediationFullScreenAd& ad) { ad.onAdDisplayed.Raise(ad.info_); });
}

void MediationFullScreenAd::ShowPanel(MediationSdkState& sdk) {
  // The screen keeps these callbacks for as long as the panel is up, so they must not own the ad.
  // If the ad is released meanwhile, the panel still closes but no event is raised.
  std::weak_ptr<MediationFullScreenAd> weak = weak_from_this();
  const bool rewarded = kind_ == MediationAdKind::Rewarded;
  sdk.screen.ShowFullScreen(
      rewarded ? "Rewarded video" : "Interstitial ad",
      [weak] {
        if (auto ad = weak.lock()) ad->Close();
      },
      rewarded ? sdk.rewardSeconds : -1,
      [weak] {
        if (auto ad = weak.lock()) ad->EarnReward();
      });
}

void MediationFullScreenAd::Close() {
  DeliverTo(*this, [](MediationFullScreenAd& ad) { ad.onAdClosed.Raise(ad.info_); });
}

void MediationRewardedAd::EarnReward() {
  // Runs when the panel reaches its length, not when it closes, so the player need not close the
  // video to be rewarded.
  DeliverTo(*this, [](MediationRewardedAd& ad) { ad.onAdRewarded.Raise(MediationReward{}); });
}

std::shared_ptr<MediationBannerAd> MediationBannerAd::Create(std::string adUnitId,
                                                             MediationBannerConfig config) {
  // The constructor is private, so std::make_shared cannot reach it. The banner must be owned by a
  // shared_ptr for weak_from_this in LoadAd to work.
  std::shared_ptr<MediationBannerAd> banner(
      new MediationBannerAd(std::move(adUnitId), std::move(config)));
  State().TrackBanner(banner);
  return banner;
}

void MediationBannerAd::LoadAd() {
  if (destroyed_) return;
  MediationSdkState& sdk = State();
  std::optional<MediationError> error = LoadError(sdk, sdk.banner);
  // Fixed at the time of the request, like the load error, so changing the switch later does not
  // affect answers already on their way.
  const bool displayFails = sdk.banner.displayFails;
  std::weak_ptr<MediationBannerAd> weak = weak_from_this();
  sdk.Deliver([weak, error, displayFails] {
    auto banner = weak.lock();
    // Checked again because the banner may have been destroyed while the answer was pending.
    if (!banner || banner->destroyed_) return;
    if (error) {
      banner->onAdLoadFailed.Raise(*error);
      return;
    }
    if (displayFails) {
      banner->onAdDisplayFailed.Raise(MediationError{kShowFailedCode, "Banner could not be shown"});
      // Leaves before loaded_ is set, so a first load that fails to display leaves ShowAd without
      // effect and raises no onAdLoaded.
      return;
    }
    banner->loaded_ = true;
    // The SDK displays it before telling the game, which may hide it again.
    if (banner->config_.displayOnLoad) banner->SetVisible(true);
    banner->onAdLoaded.Raise(banner->info_);
    // Read after the onAdLoaded handlers, since one of them may have hidden the banner. A refresh
    // of a visible banner raises the event again, although SetVisible had nothing to change.
    if (banner->visible_) banner->onAdDisplayed.Raise(banner->info_);
  });
}

void MediationBannerAd::ShowAd() {
  // A call before the load has succeeded is ignored, not remembered. With displayOnLoad off, the
  // game must call this after onAdLoaded.
  if (!destroyed_ && loaded_) SetVisible(true);
}

void MediationBannerAd::HideAd() {
  SetVisible(false);
}

void MediationBannerAd::DestroyAd() {
  SetVisible(false);
  destroyed_ = true;
}

void MediationBannerAd::SetVisible(bool visible) {
  // The screen has a single strip for all banners, so hiding or destroying a banner that is not
  // visible must stop here, or it would remove the strip of another one.
  if (visible_ == visible) return;
  visible_ = visible;
  MediationAdScreen& screen = State().screen;
  if (!visible) {
    screen.HideBanner();
    return;
  }
  auto [anchorMin, anchorMax] = BannerRect(config_.position);
  screen.ShowBanner(anchorMin, anchorMax);
}

}  // namespace engine
