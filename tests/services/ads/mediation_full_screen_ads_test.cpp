/*
 * Checks when interstitials and rewarded videos may show, when the caller's callback runs, and
 * when the next ad is loaded. Interstitials obey a cooldown in real time, while reloads after
 * failures wait in game time, so the tests move the two clocks apart with timeScale. A request
 * that cannot be met is answered at once; one that shows an ad is answered later by its close, its
 * reward or its display failure.
 */
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "services/ads/mediation_ads_fixture.h"

namespace game::testing {
namespace {

class MediationFullScreenTest : public MediationAdsFixture {
 protected:
  int callbacks = 0;
  // The lambda holds the fixture's this pointer, so callbacks from one test must not run after
  // that test ends.
  MediationAdsManager::InterstitialCallback Counted() {
    return [this] { ++callbacks; };
  }
};

TEST_F(MediationFullScreenTest, TheCooldownCountsRealTimeStrictlyFromTheStart) {
  Initialise();
  engine::Time::timeScale = 0;  // paused: the cooldown still runs
  // Only 60 s have passed of the default 90 s, so the request below is answered without an ad.
  world.StepSeconds(60);
  ads.ShowInterstitialsAds(Counted());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sdk().interstitial.loadRequests, 1) << "no load while cooling down";

  // The last show time is still 0, so exactly 90 s have elapsed. That is not enough, since the
  // elapsed time must be greater than the cooldown; 90.001 is.
  engine::Time::realtimeSinceStartup = 90;
  EXPECT_FALSE(ads.CanShowInterstitialNow());
  ads.ShowInterstitialsAds(Counted());
  EXPECT_EQ(callbacks, 2);
  engine::Time::realtimeSinceStartup = 90.001;
  EXPECT_TRUE(ads.CanShowInterstitialNow());
  ads.ShowInterstitialsAds(Counted());
  EXPECT_TRUE(sdk().screen.fullScreenShown());
  EXPECT_EQ(callbacks, 2) << "the callback waits for the close";
  engine::Time::timeScale = 1;
}

TEST_F(MediationFullScreenTest, AShownInterstitialStampsTheCooldownAtShowAndCloseAndReloads) {
  Initialise();
  PassCooldown();
  ads.ShowInterstitialsAds(Counted());
  const double shownAt = MediationAdsManager::lastInterstitialTime();
  EXPECT_DOUBLE_EQ(shownAt, engine::Time::realtimeSinceStartup);
  // Showing has already stamped the clock, so this request is answered immediately and the count
  // is 1, while the first caller still waits for the close.
  ads.ShowInterstitialsAds(Counted());  // while on screen: cooling down
  EXPECT_EQ(callbacks, 1);

  world.StepSeconds(3);
  CloseShownAd();
  EXPECT_EQ(callbacks, 2);
  // The close stamps the clock again, about 3 s after the show, so the cooldown runs from the end
  // of the ad. The 2.9 leaves room for frame rounding.
  EXPECT_GT(MediationAdsManager::lastInterstitialTime(), shownAt + 2.9);
  EXPECT_EQ(sdk().interstitial.loadRequests, 2);
  EXPECT_EQ(sdk().interstitial.shows, 1);
}

TEST_F(MediationFullScreenTest, CooldownZeroShowsWheneverReadyAndNoFillLoadsAndAnswersAtOnce) {
  ads.SetInterstitialsCooldown(0);
  // Set before Initialise(), so that the very first load already comes back empty.
  sdk().interstitial.fill = false;
  Initialise();
  world.Step();
  ads.ShowInterstitialsAds(Counted());
  EXPECT_EQ(callbacks, 1);
  // The first load plus one started by the request itself, which does not wait for the pending
  // retry.
  EXPECT_EQ(sdk().interstitial.loadRequests, 2);

  sdk().interstitial.fill = true;
  ads.LoadInterstitialAd();
  Deliver();
  for (int i = 0; i < 2; ++i) {
    // The previous close stamped the clock and the comparison is strict, so even a cooldown of 0
    // needs some time to pass.
    world.Step();
    ads.ShowInterstitialsAds(Counted());
    CloseShownAd();
    Deliver();  // the reload after the close
  }
  EXPECT_EQ(sdk().interstitial.shows, 2);
  // One answer for the unfilled request and one for each of the two closes.
  EXPECT_EQ(callbacks, 3);
}

TEST_F(MediationFullScreenTest, AForcedInterstitialOutsideTheCooldownLeavesItsClockAlone) {
  Initialise();
  PassCooldown();
  ASSERT_TRUE(ads.CanShowForcedInterstitialsAdsNow());
  // Passing false keeps this show out of the cooldown: neither the show nor the close moves the
  // stamp from 0, so the normal request further down is still allowed.
  ads.ForceShowInterstitialAds(Counted(), false);
  CloseShownAd();
  EXPECT_EQ(MediationAdsManager::lastInterstitialTime(), 0);
  EXPECT_EQ(callbacks, 1);
  // Brings in the reload started by the close; without it the next request would have no ad to
  // show.
  Deliver();
  ads.ShowInterstitialsAds(Counted());
  EXPECT_TRUE(sdk().screen.fullScreenShown()) << "a normal request right after may show one";
}

TEST_F(MediationFullScreenTest, ADisplayFailureRunsTheCallbackAndReloads) {
  Initialise();
  PassCooldown();
  sdk().interstitial.displayFails = true;
  ads.ShowInterstitialsAds(Counted());
  // The display failure is reported later, not inside the show call, so the callback has not run
  // yet.
  EXPECT_EQ(callbacks, 0);
  Deliver();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sdk().interstitial.loadRequests, 2);
}

// Runs the same reload checks for interstitials and rewarded videos. The parameter picks both the
// manager's failure counter and the matching SDK state, so the two always belong to the same kind
// of ad.
class MediationReloadTest : public MediationAdsFixture,
                            public ::testing::WithParamInterface<engine::MediationAdKind> {
 protected:
  bool rewarded() const { return GetParam() == engine::MediationAdKind::Rewarded; }
  const int& failures() {
    return rewarded() ? ads.rewardedLoadFailures : ads.interstitialLoadFailures;
  }
  engine::MediationAdKindState& kind() { return sdk().Kind(GetParam()); }
};

TEST_P(MediationReloadTest, LoadFailuresBackOffInGameTimeUpTo128Seconds) {
  kind().fill = false;
  ads.InitMediationAds();
  Deliver();
  // The wait doubles with each failure up to the seventh, 2 to the power 7 = 128 s. The eighth
  // would give 256 s but stays at 128.
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 128, 128, 128};
  const auto waits = ReloadWaits(failures(), kind().loadRequests, expected.size());
  ASSERT_EQ(waits.size(), expected.size());
  for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.01) << i;

  // Delivers the tenth failure, so that a 128 s wait is pending when time stops; 500 stepped
  // seconds would otherwise outlast it.
  Deliver();
  const int requests = kind().loadRequests;
  engine::Time::timeScale = 0;
  world.StepSeconds(500);
  EXPECT_EQ(kind().loadRequests, requests) << "reloads stand still while paused";
  engine::Time::timeScale = 1;

  kind().fill = true;
  world.StepSeconds(128.1);
  Deliver();
  EXPECT_EQ(failures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediationReloadTest,
                         ::testing::Values(engine::MediationAdKind::Interstitial,
                                           engine::MediationAdKind::Rewarded));

TEST_F(MediationFullScreenTest, RewardedVideos) {
  std::vector<std::string> heard;
  // Builds callbacks that record who was answered and how, with "+" for a reward and "-" for none.
  // A caller who is missing from the list was never called.
  auto callback = [&](const char* who) {
    return [&heard, who](bool rewarded) {
      heard.push_back(std::string(who) + (rewarded ? "+" : "-"));
    };
  };
  sdk().rewarded.fill = false;
  Initialise();
  ads.ShowRewardedVideoForAReward(callback("unfilled"));
  EXPECT_EQ(heard, std::vector<std::string>{"unfilled-"});
  EXPECT_EQ(sdk().rewarded.loadRequests, 2) << "a load starts";

  sdk().rewarded.fill = true;
  sdk().rewardSeconds = 1;
  ads.LoadRewardedAd();
  Deliver();
  ASSERT_TRUE(ads.IsRewardedVideoAdReady());
  ads.ShowRewardedVideoForAReward(callback("first"));
  // The new callback takes the place of the pending one before the manager finds that no ad is
  // ready. It is then answered with "-" and cleared, so the reward of the running video has nobody
  // left to tell.
  ads.ShowRewardedVideoForAReward(callback("second"));  // replaces the first; nothing ready
  world.StepSeconds(1);
  Deliver();
  CloseShownAd();
  EXPECT_EQ(heard, (std::vector<std::string>{"unfilled-", "second-"}))
      << "the first caller never hears back; the reward finds no pending callback";

  Deliver();
  ads.ShowRewardedVideoForAReward(callback("rewarded"));
  world.StepSeconds(1);
  Deliver();
  // Checked before the close: the reward itself answers the caller, not the end of the video.
  EXPECT_EQ(heard.back(), "rewarded+");
  CloseShownAd();

  Deliver();
  ads.ShowRewardedVideoForAReward(callback("closed early"));
  CloseShownAd();
  // Runs past the 1 s at which the reward would have come, to show that a closed video no longer
  // grants one.
  world.StepSeconds(2);
  EXPECT_EQ(heard.back(), "rewarded+") << "closed without reward: no callback";
  Deliver();
  EXPECT_TRUE(ads.IsRewardedVideoAdReady()) << "an early close reloads too";

  Deliver();
  sdk().rewarded.displayFails = true;
  ads.ShowRewardedVideoForAReward(callback("failed"));
  Deliver();
  EXPECT_EQ(heard.back(), "failed-");
}

}  // namespace
}  // namespace game::testing
