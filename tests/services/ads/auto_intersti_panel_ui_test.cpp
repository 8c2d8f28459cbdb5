/*
 * Runs the automatic interstitial cycle: an interval in game time, a countdown in real time while
 * the game is paused, then the ad, and the next interval once it closes. The panel belongs to the
 * level and is rebuilt with it, while the ads managers outlive scene loads. The tests step frame
 * by frame, measure when the countdown opens, and watch the time scale, because a cycle that ends
 * badly would leave the game frozen.
 */
#include "services/ads/auto_intersti_panel_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "scenes/auto_interstitial_panel.h"
#include "services/ads/mediation_ads_fixture.h"
#include "services/ads/mediation_state_manager.h"
#include "services/startup/game_extras_meta_data_manager.h"

namespace game::testing {
namespace {

constexpr double kFrame = test::World::kFrameTime;

// The level's countdown panel as the scene builder makes it, over the
// persistent ads managers; the interstitial loaded and the cooldown at 90 s.
class AutoInterstiTest : public MediationAdsFixture {
 protected:
  AutoInterstiTest()
      : state(world.Create("MediationStateManager").AddComponent<MediationStateManager>()) {
    world.engine().BuildSceneNow("Level", BuildAutoInterstitialPanel);
    autoAds = AutoInterstiPanelUI::Instance().get();
    autoAds->OnAutoAdsPanelShownEvent.AddListener([this](AutoInterstiPanelUI&) { ++shownEvents; });
    autoAds->OnAutoAdsPanelClosedEvent.AddListener(
        [this](AutoInterstiPanelUI&) { ++closedEvents; });
  }
  // The switch is static, so it would otherwise launch the cycle in the levels of later tests.
  ~AutoInterstiTest() override { SpecialGameMetaDataManager::activateAutoAdsMode = false; }
  void SetUp() override { Initialise(); }

  bool CountdownShown() const { return autoAds->_AutoAdsCountdownPanelObj->activeSelf(); }
  // Real seconds stepped until the countdown panel opens, or -1 past `bound`.
  double SecondsUntilCountdown(double bound) {
    for (double t = 0; t <= bound; t += kFrame) {
      if (CountdownShown()) return t;
      world.Step();
    }
    return -1;
  }
  void CloseShownAdAfterCountdown() {
    // The extra 0.1 s carries the steps past the end of the countdown, so the ad is on screen when
    // CloseShownAd asserts it.
    world.StepSeconds(AutoInterstiPanelUI::kCountdownSeconds + 0.1);
    CloseShownAd();
    Deliver();  // the reload after the close
  }

  MediationStateManager& state;
  AutoInterstiPanelUI* autoAds = nullptr;
  int shownEvents = 0;
  int closedEvents = 0;
};

TEST_F(AutoInterstiTest, IntervalZeroTakesTheCooldownInGameTimeThenPausesBehindTheCountdown) {
  ASSERT_NE(autoAds, nullptr);
  EXPECT_FALSE(CountdownShown());
  autoAds->LaunchAutoAdsSystem();
  world.StepSeconds(30);
  engine::Time::timeScale = 0;  // the pause menu: the interval stands still
  world.StepSeconds(20);
  engine::Time::timeScale = 1;
  // Of the 90 s cooldown, 30 passed before the pause, and the 20 s at time scale 0 don't count,
  // which leaves 60.
  EXPECT_NEAR(SecondsUntilCountdown(100), 60, 2 * kFrame);
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(shownEvents, 1);
  EXPECT_FALSE(sdk().screen.fullScreenShown()) << "the ad waits for the countdown";
}

TEST_F(AutoInterstiTest, TheCountdownRunsFiveRealSecondsWhilePausedThenTheAdResumesTheCycle) {
  autoAds->SetAutoShowAdsInterval(2);
  autoAds->LaunchAutoAdsSystem();
  ASSERT_GE(SecondsUntilCountdown(5), 0);
  const double gameTimeAtStart = engine::Time::time;
  std::vector<std::string> texts{autoAds->_adTimeCounterText->text};
  std::vector<float> fills{autoAds->_adTimeFilledImage->fillAmount};
  int frames = 0;
  // The frame limit ends the loop if the ad never appears; the duration check below then fails
  // instead of the test hanging.
  while (!sdk().screen.fullScreenShown() && frames < 1000) {
    world.Step();
    ++frames;
    // Stores a text only when it changes, so the list holds one entry per second shown, from 5
    // down to 0.
    if (texts.back() != autoAds->_adTimeCounterText->text) {
      texts.push_back(autoAds->_adTimeCounterText->text);
    }
    fills.push_back(autoAds->_adTimeFilledImage->fillAmount);
  }
  EXPECT_NEAR(frames * kFrame, AutoInterstiPanelUI::kCountdownSeconds, 2 * kFrame);
  EXPECT_EQ(engine::Time::time, gameTimeAtStart) << "the game stays paused";
  EXPECT_EQ(texts, (std::vector<std::string>{"   AD IN 5 SECONDS", "   AD IN 4 SECONDS",
                                             "   AD IN 3 SECONDS", "   AD IN 2 SECONDS",
                                             "   AD IN 1 SECONDS", "   AD IN 0 SECONDS"}));
  EXPECT_FLOAT_EQ(fills.front(), 1);
  EXPECT_FLOAT_EQ(fills.back(), 0);
  // Sorted when read backwards means the fill never grows during the countdown.
  EXPECT_TRUE(std::is_sorted(fills.rbegin(), fills.rend()));
  // Exact equality works because the loop stops in the very frame that shows the ad, so the clock
  // hasn't moved since the time was recorded.
  EXPECT_DOUBLE_EQ(MediationAdsManager::lastInterstitialTime(), engine::Time::realtimeSinceStartup)
      << "counted toward the cooldown";

  world.StepSeconds(3);
  EXPECT_EQ(engine::Time::timeScale, 0) << "paused while the ad shows";
  CloseShownAd();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(CountdownShown());
  // Closing puts the counter back to its starting text and empties the bar, ready for the next
  // countdown.
  EXPECT_FLOAT_EQ(autoAds->_adTimeFilledImage->fillAmount, 0);
  EXPECT_EQ(autoAds->_adTimeCounterText->text, "   AD IN 5 SECONDS");
  EXPECT_EQ(closedEvents, 1);
  Deliver();  // the reload after the close
  EXPECT_NEAR(SecondsUntilCountdown(5), 2, 2 * kFrame) << "the next interval, the same length";
  EXPECT_EQ(shownEvents, 2);
}

TEST_F(AutoInterstiTest, IntervalsRoundUpToWholeSecondsAndALaunchRestartsThem) {
  autoAds->SetAutoShowAdsInterval(2.5f);
  autoAds->LaunchAutoAdsSystem();
  // An interval of 2.5 becomes 3 whole seconds.
  EXPECT_NEAR(SecondsUntilCountdown(10), 3, 2 * kFrame);
  CloseShownAdAfterCountdown();

  autoAds->SetAutoShowAdsInterval(4);
  autoAds->LaunchAutoAdsSystem();
  world.StepSeconds(3);
  autoAds->LaunchAutoAdsSystem();
  // The second launch came 3 s into a 4 s interval. A full 4 s must follow; had the first launch
  // kept its timing, 1 s would be enough.
  EXPECT_NEAR(SecondsUntilCountdown(10), 4, 2 * kFrame);
}

TEST_F(AutoInterstiTest, AHoldSetDuringTheIntervalDelaysTheCountdownUntilCleared) {
  autoAds->SetAutoShowAdsInterval(2);
  autoAds->LaunchAutoAdsSystem();
  world.StepSeconds(1);
  autoAds->HoldAutoAdsTemporarily(true);
  world.StepSeconds(10);
  EXPECT_FALSE(CountdownShown());
  autoAds->HoldAutoAdsTemporarily(false);
  const double waited = SecondsUntilCountdown(2);
  EXPECT_GE(waited, 0);
  // This limit is shorter than the 2 s interval, so clearing the hold may not start a whole new
  // interval.
  EXPECT_LE(waited, 1 + kFrame);
}

TEST_F(AutoInterstiTest, NoReadyAdKeepsTheCycleWaitingAndALateLoadShowsIt) {
  sdk().interstitial.fill = false;
  // Loading again without fill replaces the ad that SetUp had loaded, which leaves the cycle with
  // nothing to show.
  ads.LoadInterstitialAd();
  Deliver();
  ASSERT_FALSE(ads.CanShowForcedInterstitialsAdsNow());
  autoAds->SetAutoShowAdsInterval(1);
  autoAds->LaunchAutoAdsSystem();
  // Twenty intervals pass without a countdown: readiness is checked before the game is paused, not
  // after.
  EXPECT_LT(SecondsUntilCountdown(20), 0);

  sdk().interstitial.fill = true;
  ads.LoadInterstitialAd();
  Deliver();
  const double waited = SecondsUntilCountdown(2);
  EXPECT_GE(waited, 0);
  EXPECT_LE(waited, 1 + kFrame);
}

TEST_F(AutoInterstiTest, AnAdThatCannotShowAfterTheCountdownResumesAtOnceAndRelaunches) {
  autoAds->SetAutoShowAdsInterval(1);
  autoAds->LaunchAutoAdsSystem();
  ASSERT_GE(SecondsUntilCountdown(5), 0);
  // Switched off only once the countdown is open, so the ad is refused at the moment it should
  // appear. The panel must then close and restore the time scale by itself, as no ad will close to
  // trigger that.
  ads.fullScreenAdsDisabled = true;
  world.StepSeconds(AutoInterstiPanelUI::kCountdownSeconds + 0.1);
  EXPECT_FALSE(sdk().screen.fullScreenShown());
  EXPECT_FALSE(CountdownShown());
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(closedEvents, 1);

  ads.fullScreenAdsDisabled = false;
  EXPECT_GE(SecondsUntilCountdown(2), 0) << "the next interval started";
}

TEST_F(AutoInterstiTest, AnAdClosingAfterTheLevelIsGoneStillResumesTheGame) {
  autoAds->SetAutoShowAdsInterval(1);
  autoAds->LaunchAutoAdsSystem();
  ASSERT_GE(SecondsUntilCountdown(5), 0);
  world.StepSeconds(AutoInterstiPanelUI::kCountdownSeconds + 0.1);
  ASSERT_TRUE(sdk().screen.fullScreenShown());
  // The panel that paused the game goes away with its level while the ad is still up, so resuming
  // can't depend on the panel being alive.
  world.engine().BuildSceneNow("Next", [](engine::Scene&) {});
  EXPECT_FALSE(AutoInterstiPanelUI::Instance()) << "the panel does not survive the load";
  CloseShownAd();
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(AutoInterstiTest, TheFirstInstanceRegistersAndLaterCopiesStay) {
  auto& copy = world.Create("Copy").AddComponent<AutoInterstiPanelUI>();
  world.Step();
  // A second panel in the same level neither takes over the instance nor gets destroyed. Once the
  // level is replaced, the old registration is gone and the new panel can register.
  EXPECT_EQ(AutoInterstiPanelUI::Instance().get(), autoAds);
  EXPECT_FALSE(copy.IsDestroyed());

  world.engine().BuildSceneNow("Next", BuildAutoInterstitialPanel);
  ASSERT_TRUE(AutoInterstiPanelUI::Instance());
  EXPECT_NE(AutoInterstiPanelUI::Instance().get(), autoAds) << "the new level's panel";
}

TEST_F(AutoInterstiTest, TheLevelLaunchesTheCycleOnlyWhenTheAutoInterstitialStateIsOn) {
  struct Case {
    bool savedState;
    bool remoteSwitch;
    bool launched;
  };
  for (const Case c :
       {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.savedState << c.remoteSwitch);
    state.activateAutoInterstitials = c.savedState;
    // Both switches are set before the level is built, because the panel decides on launching as
    // it starts. Either one alone is enough.
    SpecialGameMetaDataManager::activateAutoAdsMode = c.remoteSwitch;
    world.engine().BuildSceneNow("Level", BuildAutoInterstitialPanel);
    autoAds = AutoInterstiPanelUI::Instance().get();
    // The default interval is the cooldown, so one second more is enough to tell a cycle that
    // never launched from one still waiting.
    EXPECT_EQ(SecondsUntilCountdown(state.InterstitialCountDown() + 1) >= 0, c.launched);
    // Finishes the ad so that neither the full-screen ad nor the paused game carries over into the
    // next case.
    if (c.launched) CloseShownAdAfterCountdown();
  }
}

}  // namespace
}  // namespace game::testing
