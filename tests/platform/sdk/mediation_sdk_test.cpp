/*
 * Runs the mediation SDK through initialisation, interstitials, rewarded videos and banners. Calls
 * are answered by the SDK's thread, and listeners hear the answers on the main thread in a later
 * frame, so tests call, deliver and then compare. The state module belongs to the world's engine
 * and serves both to set outcomes and to inspect what is on screen. Ads have to be loaded after
 * initialisation and before they are shown.
 */
#include "platform/sdk/mediation_sdk.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/time.h"
#include "platform/sdk/mediation_sdk_ads.h"
#include "support/world.h"

namespace engine {
namespace {

class MediationSdkTest : public ::testing::Test {
 protected:
  MediationSdkState& sdk() { return world.engine().Module<MediationSdkState>(); }
  // Lets the SDK's thread answer, then delivers the answers in one frame.
  void Deliver() {
    // Waiting first makes one frame enough for the answers that are ready.
    ASSERT_TRUE(sdk().WaitForIdle());
    world.Step();
  }
  void Initialise() {
    MediationSdk::Init("key");
    Deliver();
  }

  test::World world;
};

TEST_F(MediationSdkTest, InitialisationAnswersOnTheMainThreadInALaterFrame) {
  // Outcomes are used up in order, one for each Init. The first fails with details, the second
  // fails without an error object, and the third finds none left and succeeds.
  sdk().initOutcomes = {{false, MediationError{508, "Invalid app key"}}, {false, std::nullopt}};
  std::vector<std::string> answers;
  std::vector<std::thread::id> threads;
  auto success = MediationSdk::InitSuccessEvent().Add([&](const MediationConfiguration&) {
    answers.push_back("success");
    threads.push_back(std::this_thread::get_id());
  });
  auto failure = MediationSdk::InitFailedEvent().Add([&](const MediationError* error) {
    // A failure may come without details, so the pointer has to be checked.
    answers.push_back(error ? "[" + std::to_string(error->code) + "] " + error->message : "null");
    threads.push_back(std::this_thread::get_id());
  });

  for (int i = 0; i < 3; ++i) MediationSdk::Init("the key");
  EXPECT_TRUE(answers.empty()) << "answers come from the SDK's thread, not inside the call";
  Deliver();

  EXPECT_EQ(answers, (std::vector<std::string>{"[508] Invalid app key", "null", "success"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(sdk().initialized);
  ASSERT_EQ(sdk().initCalls.size(), 3u);
  EXPECT_EQ(sdk().initCalls[0].appKey, "the key");
}

TEST_F(MediationSdkTest, AResetSubscriptionHearsNothingAndMayOutliveItsEvent) {
  int heard = 0;
  auto subscription = MediationSdk::InitSuccessEvent().Add([&](const auto&) { ++heard; });
  subscription.Reset();
  Initialise();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(MediationSdk::InitSuccessEvent().listenerCount(), 0u);

  MediationSdkSubscription outliving;
  {
    test::World other;
    // While this second world lives, the event belongs to its engine. The handle is declared
    // outside the block so that it outlasts the event.
    outliving = MediationSdk::InitSuccessEvent().Add([](const auto&) {});
  }
  outliving.Reset();  // its event went with the other engine
}

TEST_F(MediationSdkTest, AShownInterstitialIsAFullScreenPanelThatClosesWithItsButton) {
  Initialise();
  auto ad = MediationInterstitialAd::Create("unit");
  std::vector<std::string> events;
  auto loaded = ad->onAdLoaded.Add([&](const auto&) { events.push_back("loaded"); });
  auto failed = ad->onAdLoadFailed.Add([&](const auto& e) { events.push_back(e.message); });
  auto displayed = ad->onAdDisplayed.Add([&](const auto&) { events.push_back("displayed"); });
  auto displayFailed = ad->onAdDisplayFailed.Add([&](const auto&) { events.push_back("no show"); });
  auto closed = ad->onAdClosed.Add([&](const auto&) { events.push_back("closed"); });

  // An unfilled load is reported as a failure. Showing the ad anyway puts nothing on the screen
  // and reports a failed display.
  sdk().interstitial.fill = false;
  ad->LoadAd();
  Deliver();
  EXPECT_FALSE(ad->IsAdReady());
  ad->ShowAd();
  Deliver();
  EXPECT_FALSE(sdk().screen.fullScreenShown());

  sdk().interstitial.fill = true;
  ad->LoadAd();
  Deliver();
  ASSERT_TRUE(ad->IsAdReady());
  ad->ShowAd();
  Deliver();
  EXPECT_FALSE(ad->IsAdReady()) << "a shown ad is used up";
  ASSERT_TRUE(sdk().screen.fullScreenShown());
  sdk().screen.closeButton()->Click();
  // The panel goes at once with the click, while the closed event is heard after the next
  // delivery.
  EXPECT_FALSE(sdk().screen.fullScreenShown());
  Deliver();

  EXPECT_EQ(events,
            (std::vector<std::string>{"No fill", "no show", "loaded", "displayed", "closed"}));
  EXPECT_EQ(sdk().interstitial.loadRequests, 2);
  // The refused attempt to show is not counted.
  EXPECT_EQ(sdk().interstitial.shows, 1);
}

TEST_F(MediationSdkTest, ARewardedVideoRewardsAfterItsLengthInRealTimeOnly) {
  Initialise();
  sdk().rewardSeconds = 2;
  auto ad = MediationRewardedAd::Create("unit");
  int rewards = 0, closes = 0;
  auto rewarded = ad->onAdRewarded.Add([&](const auto&) { ++rewards; });
  auto closed = ad->onAdClosed.Add([&](const auto&) { ++closes; });
  auto watch = [&](double seconds) {
    // A shown ad is used up, so each viewing needs a new load.
    ad->LoadAd();
    Deliver();
    ad->ShowAd();
    world.StepSeconds(seconds);
    Deliver();
    sdk().screen.closeButton()->Click();
    Deliver();
  };

  // Stepping still advances real time, which is what the two second reward is measured in. A
  // viewing of 1.5 s falls short of it and one of 2 s reaches it, while both report a close.
  Time::timeScale = 0;  // the video plays while the game is paused
  watch(1.5);
  EXPECT_EQ(rewards, 0) << "closed before the end";
  watch(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  Time::timeScale = 1;
}

TEST_F(MediationSdkTest, LoadsBeforeInitialisationFailAndReleasedAdsHearNothing) {
  auto ad = MediationInterstitialAd::Create("unit");
  bool failed = false;
  auto subscription = ad->onAdLoadFailed.Add([&](const auto&) { failed = true; });
  ad->LoadAd();
  Deliver();
  EXPECT_TRUE(failed);

  Initialise();
  ad->LoadAd();
  // Released while its load is still unanswered. The subscription made above is still held at this
  // point, so it outlives the ad it listened to.
  ad.reset();
  Deliver();  // the answer finds no ad
}

TEST_F(MediationSdkTest, ABannerShowsOnLoadAtItsPresetAndRefreshesUntilPaused) {
  Initialise();
  MediationBannerConfig config;
  config.position = MediationBannerAnchor::TopCenter;
  auto banner = MediationBannerAd::Create("unit", config);
  int loads = 0;
  bool visibleWhenTold = false;
  auto loaded = banner->onAdLoaded.Add([&](const auto&) {
    ++loads;
    // Noted inside the callback because the order matters: reading it afterwards could not tell
    // whether the banner was visible before the game was told.
    visibleWhenTold = banner->visible();
  });

  banner->LoadAd();
  Deliver();
  EXPECT_TRUE(visibleWhenTold) << "the SDK displays it before telling the game";
  EXPECT_TRUE(sdk().screen.bannerShown());
  banner->HideAd();
  EXPECT_FALSE(sdk().screen.bannerShown());

  // The banner is hidden at this point, yet it goes on refreshing, and the second load comes after
  // one second.
  sdk().bannerRefreshSeconds = 1;
  world.StepSeconds(1);
  Deliver();
  EXPECT_EQ(loads, 2);
  banner->PauseAutoRefresh();
  world.StepSeconds(1);
  Deliver();
  EXPECT_EQ(loads, 2);

  banner->DestroyAd();
  // Loading a destroyed banner does nothing: no listener is called and nothing returns to the
  // screen.
  banner->LoadAd();
  Deliver();
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(sdk().screen.bannerShown());
}

}  // namespace
}  // namespace engine
