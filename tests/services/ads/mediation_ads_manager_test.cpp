/*
 * Exercises the start-up of the ads manager against an SDK double that records every init call and
 * answers from a list of prepared outcomes. A test fills sdk().initOutcomes, calls
 * InitMediationAds, then uses Deliver() to let the answer arrive; with the list empty, the attempt
 * succeeds. Waits are measured on the engine clock by stepping the world, so no test sleeps. The
 * last tests cover the manager's outer edges: pause events, requests made too early, and the
 * ServiceRequests entry points before and after its destruction.
 */
#include "services/ads/mediation_ads_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "services/ads/mediation_ads_fixture.h"
#include "services/ads/mediation_ads_settings.h"
#include "services/ads/mediation_state_manager.h"

namespace game::testing {
namespace {

using engine::MediationError;
using engine::MediationInitOutcome;

class MediationInitTest : public MediationAdsFixture {
 protected:
  // Steps until the SDK is asked again; the game seconds waited.
  double WaitForNextInit() {
    // The count is taken first, so that one more call ends the loop. The cap of 10000 frames keeps
    // a missing retry from hanging the run: the time returned is then far from the expected wait
    // and the caller's check fails.
    const size_t calls = sdk().initCalls.size();
    const double from = engine::Time::time;
    for (int frame = 0; frame < 10000 && sdk().initCalls.size() == calls; ++frame) world.Step();
    return engine::Time::time - from;
  }
};

TEST_F(MediationInitTest, HandsThePrivacyValuesAndTheBuiltInKeyOnceWhileAnAttemptIsUnderWay) {
  ads.InitMediationAds();
  // The second call comes before any answer is delivered, so it has to be swallowed by the attempt
  // under way; the single recorded init call shows this.
  ads.InitMediationAds();
  Deliver();

  ASSERT_EQ(sdk().initCalls.size(), 1u);
  EXPECT_EQ(sdk().initCalls[0].appKey,
            EncryptedStringDecoder::Decode(MediationAdsSettings::AppKey()));
  EXPECT_EQ(sdk().initCalls[0].userId, "");
  // The comparison covers order and number as well as values, so a second hand-over of the same
  // entries would fail the test too.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"NetworkA_COPPA", "false"},
      {"NetworkA_Child_Directed", "false"},
      {"NetworkB_TFCD", "false"},
      {"NetworkB_TFUA", "false"},
      {std::string(engine::MediationSdk::kOwnNetworkCoppaKey), "false"},
      {"NetworkC_coppa", "false"},
      {"NetworkD_AgeRestrictedUser", "false"},
      {"NetworkE_Mixed_Audience", "false"},
      {"NetworkE_CacheFlag", "ALL"},
      {"NetworkF_Coppa", "false"},
      {"NetworkG_AgeRestricted", "false"},
      {"NetworkH_COPPA", "0"},
      {"NetworkI_COPPA", "false"},
      {"do_not_sell", "false"},
      {"is_child_directed", "false"},
  };
  EXPECT_EQ(sdk().metaData, expected);
  EXPECT_EQ(sdk().consent, true);
  EXPECT_FALSE(sdk().integrationValidated);
  EXPECT_TRUE(ads.AreAdsInitialized());
  EXPECT_FALSE(ads.initInProgress);
  EXPECT_FALSE(engine::Log::Contains(sdk().initCalls[0].appKey)) << "the key is never logged";
}

TEST_F(MediationInitTest, AConfigurationFailureIsLoggedAndNeitherRetriedNorDisabling) {
  // The error alone separates this case from the retried ones: the next test fails with code 1 and
  // "timeout" and does get new attempts.
  sdk().initOutcomes = {{false, MediationError{508, "Init failed: INVALID app key"}}};
  ads.InitMediationAds();
  Deliver();
  // Longer than all five retry waits together (2 + 4 + 8 + 16 + 32 = 62 s), so a retry, if one
  // were scheduled, would have been recorded by now.
  world.StepSeconds(100);

  EXPECT_TRUE(engine::Log::Contains("INIT FAILED: [508] Init failed: INVALID app key"));
  EXPECT_EQ(sdk().initCalls.size(), 1u);
  EXPECT_FALSE(ads.AreAdsInitialized());
  EXPECT_FALSE(ads.initInProgress);
  EXPECT_FALSE(ads.fullScreenAdsDisabled);
  EXPECT_FALSE(ads.bannersDisabled);

  ads.InitMediationAds();  // a later start tries again
  // Checked without Deliver(): the SDK is called inside InitMediationAds, and only its answer
  // comes later.
  EXPECT_EQ(sdk().initCalls.size(), 2u);
}

TEST_F(MediationInitTest, SixFailuresRetryAfterTwoToThirtyTwoSecondsThenGiveUp) {
  ads._showMediationBanner = true;
  // A failure without an error object has to be retried like the others and still leave a readable
  // log line.
  sdk().initOutcomes.push_back({false, std::nullopt});
  for (int i = 0; i < 5; ++i) sdk().initOutcomes.push_back({false, MediationError{1, "timeout"}});
  ads.InitMediationAds();
  // Each round delivers one failure and then waits for the attempt that follows it. Retries start
  // on a frame, so the measured time may overshoot slightly, which the tolerance allows for.
  for (double wait : {2, 4, 8, 16, 32}) {
    Deliver();
    EXPECT_FALSE(ads.initInProgress);
    EXPECT_NEAR(WaitForNextInit(), wait, 0.03);
  }
  // The sixth failure: the first attempt and five retries are used up, so both ad groups are
  // disabled instead of a wait starting.
  Deliver();

  EXPECT_TRUE(engine::Log::Contains("INIT FAILED: (null error)"));
  EXPECT_EQ(sdk().initCalls.size(), 6u);
  EXPECT_TRUE(ads.fullScreenAdsDisabled);
  EXPECT_TRUE(ads.bannersDisabled);
  // The banner was switched on at the top of the test, yet reads as off once banners are disabled.
  EXPECT_FALSE(ads.ShowMediationBanner());
  // Six attempts must share one subscription; a listener added per attempt would handle a single
  // success several times.
  EXPECT_EQ(engine::MediationSdk::InitSuccessEvent().listenerCount(), 1u) << "hooked once";
  world.StepSeconds(100);
  EXPECT_EQ(sdk().initCalls.size(), 6u);
}

TEST_F(MediationInitTest, RetriesWaitInGameTime) {
  sdk().initOutcomes = {{false, MediationError{1, "timeout"}}};
  ads.InitMediationAds();
  Deliver();
  // At scale 0 the ten stepped seconds add nothing to the 2 s wait. Back at scale 1, two seconds
  // are enough to finish it.
  engine::Time::timeScale = 0;
  world.StepSeconds(10);
  EXPECT_EQ(sdk().initCalls.size(), 1u);
  engine::Time::timeScale = 1;
  world.StepSeconds(2);
  EXPECT_EQ(sdk().initCalls.size(), 2u);
}

TEST_F(MediationInitTest, ASuccessAfterFailuresResetsTheRetriesAndLoadsBothAdsOnce) {
  // Only three failures are prepared, so the fourth attempt finds the list empty and succeeds.
  for (int i = 0; i < 3; ++i) sdk().initOutcomes.push_back({false, MediationError{1, "timeout"}});
  ads.InitMediationAds();
  for (int i = 0; i < 3; ++i) {
    Deliver();
    WaitForNextInit();
  }
  Deliver();

  EXPECT_TRUE(ads.AreAdsInitialized());
  EXPECT_EQ(ads.initRetries, 0);
  ASSERT_TRUE(ads.interstitialAd && ads.rewardedAd);
  EXPECT_EQ(sdk().interstitial.loadRequests, 1);
  EXPECT_EQ(sdk().rewarded.loadRequests, 1);
  EXPECT_FALSE(ads.bannerAd) << "no banner object when none is wanted";

  sdk().initSuccess.Raise({});  // a repeated success event
  EXPECT_EQ(sdk().interstitial.loadRequests, 1);
}

TEST_F(MediationInitTest, TheRemoteKeyReplacesTheBuiltInOneAndADamagedOneEndsTheAttempt) {
  auto& state = world.Create("State").AddComponent<MediationStateManager>();
  state.idKeyIsRemote = true;
  state.remoteIdKey = EncryptedStringDecoder::Encrypt("remote-key");
  ads.InitMediationAds();
  EXPECT_EQ(sdk().initCalls.at(0).appKey, "remote-key");
  Deliver();

  // Without this reset the manager would still count as initialised from the first half, and the
  // damaged key might never be looked at.
  ads.SetAreAdsInitialized(false);
  state.remoteIdKey = "not base64 !";
  ads.InitMediationAds();
  // Still one call: the key is decoded before the SDK is involved, so a damaged one never reaches
  // it.
  EXPECT_EQ(sdk().initCalls.size(), 1u);
  EXPECT_FALSE(ads.initInProgress) << "a damaged key must not leave the attempt under way";
  EXPECT_TRUE(engine::Log::Contains("INIT FAILED: invalid remote app key"));
}

TEST_F(MediationInitTest, IntegrationDebuggingAndThePauseState) {
  ads._debugMediationIntegration = true;
  Initialise();
  // The test suite entry comes after the privacy values, hence back().
  EXPECT_EQ(sdk().metaData.back(),
            (std::pair<std::string, std::string>{"is_test_suite", "enable"}));
  EXPECT_TRUE(sdk().integrationValidated);
  EXPECT_TRUE(sdk().adaptersDebug);
  EXPECT_EQ(sdk().testSuiteLaunches, 1);

  world.engine().SendApplicationPause(true);
  world.engine().SendApplicationPause(false);
  EXPECT_EQ(sdk().pauseStates, (std::vector<bool>{true, false}));
}

TEST_F(MediationInitTest, BeforeInitialisationEveryOperationReportsNoAdAtOnce) {
  int interstitialCallbacks = 0;
  std::vector<bool> rewards;
  ads.ShowInterstitialsAds([&] { ++interstitialCallbacks; });
  ads.ForceShowInterstitialAds([&] { ++interstitialCallbacks; }, true);
  // Requests without a callback must be accepted as well; they add nothing to the counts below.
  ads.ShowInterstitialsAds(nullptr);
  ads.ShowRewardedVideoForAReward([&](bool r) { rewards.push_back(r); });
  ads.ShowRewardedVideoForAReward(nullptr);

  EXPECT_EQ(interstitialCallbacks, 2);
  EXPECT_EQ(rewards, std::vector<bool>{false});
  EXPECT_FALSE(ads.CanShowForcedInterstitialsAdsNow());
  EXPECT_FALSE(ads.IsRewardedVideoAdReady());
  // Too early a request does not start a load, unlike a request after initialisation that finds no
  // ad ready.
  EXPECT_EQ(sdk().interstitial.loadRequests + sdk().rewarded.loadRequests, 0);
}

TEST_F(MediationInitTest, GameplaySeamsReachTheManagerWhileItLives) {
  Initialise();
  ads.SetInterstitialsCooldown(0);
  world.Step();
  ServiceRequests::showInterstitialsAds.Send();
  EXPECT_TRUE(sdk().screen.fullScreenShown());
  CloseShownAd();
  // Get() yields a pointer to the registered function, which is null when nobody has registered,
  // so it is checked before the call.
  ASSERT_TRUE(ServiceRequests::isRewardedVideoAdReady.Get());
  EXPECT_TRUE((*ServiceRequests::isRewardedVideoAdReady.Get())());
  std::vector<bool> rewards;
  (*ServiceRequests::showRewardedVideoForAReward.Get())([&](bool r) { rewards.push_back(r); });
  EXPECT_TRUE(sdk().screen.fullScreenShown());

  // Destroyed while the video is still on screen. The object goes away during the next step, and
  // with it both registered functions and both SDK listeners.
  engine::Destroy(ads.gameObject());
  world.Step();
  EXPECT_EQ(ServiceRequests::isRewardedVideoAdReady.Get(), nullptr);
  EXPECT_EQ(ServiceRequests::showRewardedVideoForAReward.Get(), nullptr);
  EXPECT_EQ(engine::MediationSdk::InitSuccessEvent().listenerCount(), 0u);
  EXPECT_EQ(engine::MediationSdk::InitFailedEvent().listenerCount(), 0u);
  world.StepSeconds(6);  // the video's reward finds no manager
  Deliver();
  EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace game::testing
