/*
 * Simulates app-open ads and banners on top of the shared SDK object, which supplies the fill
 * flags, the screen and the answer thread. A load settles its result at the call and only the
 * answer waits for the latency. Queued events hold their ad or banner weakly, so one that is
 * released or destroyed in the meantime stays silent.
 */
#include "platform/sdk/mobile_ads_sdk_ads.h"

#include <array>

namespace engine {
namespace {

struct Strip {
  Vector2 min, max;
};

// Normalised screen rectangles by position code, origin bottom-left.
constexpr std::array<Strip, 7> kStrips{{
    {{0.25f, 0.92f}, {0.75f, 1.0f}},   // Top
    {{0.25f, 0.0f}, {0.75f, 0.08f}},   // Bottom
    {{0.0f, 0.92f}, {0.5f, 1.0f}},     // TopLeft
    {{0.5f, 0.92f}, {1.0f, 1.0f}},     // TopRight
    {{0.0f, 0.0f}, {0.5f, 0.08f}},     // BottomLeft
    {{0.5f, 0.0f}, {1.0f, 0.08f}},     // BottomRight
    {{0.25f, 0.46f}, {0.75f, 0.54f}},  // Center
}};

AdError NoFill() {
  return {3, "no fill"};
}
AdError InvalidAdUnit() {
  return {1, "invalid ad unit identifier"};
}

}  // namespace

void AppOpenAd::Load(std::string adUnitId, const AdRequest&, LoadCallback done) {
  MobileAdsSdk& sdk = MobileAdsSdk::Current();
  sdk.appOpenLoads.push_back(adUnitId);
  std::optional<AdError> error;
  // The identifier is tested first, so an empty one is reported as invalid even with fill off.
  // Changing the fill flag after this point does not alter the queued answer.
  if (adUnitId.empty()) {
    error = InvalidAdUnit();
  } else if (!sdk.appOpenFill) {
    error = NoFill();
  }
  std::shared_ptr<AppOpenAd> ad;
  // The constructor is private, which rules out make_shared. On an error the pointer stays null
  // and the callback gets the error alone.
  if (!error) ad.reset(new AppOpenAd(sdk, std::move(adUnitId)));
  sdk.Deliver([ad, error, done = std::move(done)] {
    if (done) done(ad, error);
  });
}

void AppOpenAd::Raise(std::function<void(AppOpenAd&)> raise) {
  sdk_.Deliver([weak = weak_from_this(), raise = std::move(raise)] {
    auto ad = weak.lock();
    // The lock fails once the last owner has let go; the flag covers an ad that is still owned but
    // was destroyed while the job waited.
    if (ad && !ad->destroyed_) raise(*ad);
  });
}

void AppOpenAd::Show() {
  ++sdk_.appOpenShows;
  // A refused show leaves shown_ as it was, so an ad blocked by another full-screen panel can be
  // shown later.
  if (!CanShowAd() || sdk_.appOpenShowFails || sdk_.screen.fullScreenShown()) {
    Raise([](AppOpenAd& ad) {
      ad.OnAdFullScreenContentFailed.Raise({4, "the ad cannot be shown"});
    });
    return;
  }
  shown_ = true;
  sdk_.screen.ShowFullScreen("App-open ad", [weak = weak_from_this()] {
    if (auto ad = weak.lock()) {
      ad->Raise([](AppOpenAd& shown) { shown.OnAdFullScreenContentClosed.Raise(); });
    }
  });
  // One job raises all three, which fixes their order and lets no other SDK job run between them.
  Raise([](AppOpenAd& ad) {
    ad.OnAdFullScreenContentOpened.Raise();
    ad.OnAdImpressionRecorded.Raise();
    ad.OnAdPaid.Raise(AdValue{});
  });
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
  return std::shared_ptr<BannerView>(
      new BannerView(MobileAdsSdk::Current(), std::move(adUnitId), size, position));
}

void BannerView::LoadAd(const AdRequest&) {
  sdk_.bannerLoads.push_back(adUnitId_);
  std::optional<AdError> error;
  if (adUnitId_.empty()) {
    error = InvalidAdUnit();
  } else if (!sdk_.bannerFill) {
    error = NoFill();
  }
  sdk_.Deliver([weak = weak_from_this(), error] {
    auto view = weak.lock();
    if (!view || view->destroyed_) return;
    if (error) {
      view->OnBannerAdLoadFailed.Raise(*error);
      return;
    }
    view->OnBannerAdLoaded.Raise();
    view->OnAdImpressionRecorded.Raise();
  });
}

void BannerView::Show() {
  if (destroyed_) return;
  // An unknown code is placed at the top, as code 0 is.
  const auto code = static_cast<size_t>(position_);
  // A negative code becomes a huge size_t in the cast, so this one upper bound catches it too;
  // Center, code 6, is the last valid index.
  const Strip& strip = kStrips[code < kStrips.size() ? code : 0];
  sdk_.screen.ShowBanner(strip.min, strip.max);
  visible_ = true;
}

void BannerView::Hide() {
  // Without this check, hiding a view that is not visible would take down a strip that another
  // view had put up.
  if (!visible_) return;
  sdk_.screen.HideBanner();
  visible_ = false;
}

void BannerView::Destroy() {
  // The strip goes first; once the flag is set, Show does nothing and load answers still queued
  // are dropped.
  Hide();
  destroyed_ = true;
}

}  // namespace engine
