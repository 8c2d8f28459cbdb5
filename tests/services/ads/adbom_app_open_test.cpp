/*
 * Follows app-open ads from load to expiry, display, close and reload, with the wall clock pinned
 * so that age changes only when a test advances it. The constructor starts the SDK and steps until
 * the first ad is loaded, so the tests begin with one ready. Showing happens either by a direct
 * call or by the application returning to the foreground.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/time.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/common/encrypted_string_decoder.h"
#include "services/consent/consent_flow_fixture.h"

namespace game {
namespace {

// The first ad system with its SDK initialised and app-open ads on.
class AdbomAppOpenTest : public ::testing::Test, public testing::ConsentFlowRun {
 protected:
  AdbomAppOpenTest() : adbom(world.Create("Ads").AddComponent<AdbomAdsManager>()) {
    // Pinned before the SDK starts, so the ad's load time is taken from the same fixed clock that
    // the expiry test advances.
    engine::WallClock::Pin(std::chrono::system_clock::time_point{} + std::chrono::hours(1000));
    adbom.InitTheMobileAdsSdk();
    Step(3);
    adbom._appOpenAdsSystemIsON = true;  // after the first frame, which reads the preference
  }
  // The pin is global and would otherwise reach the tests that run afterwards.
  ~AdbomAppOpenTest() override { engine::WallClock::Unpin(); }

  AdbomAdsManager& adbom;
};

TEST_F(AdbomAppOpenTest, LoadsTheDecodedUnitOnceInitialised) {
  ASSERT_TRUE(adbom.sdkInitialized);
  ASSERT_EQ(ads().appOpenLoads.size(), 1u);
  EXPECT_EQ(ads().appOpenLoads[0], EncryptedStringDecoder::Decode(adbom.appOpenAdUnitId));
  EXPECT_TRUE(adbom.IsAdbomAppOpenAdAvailable());
  EXPECT_TRUE(adbom.subscribedToAppState);
}

TEST_F(AdbomAppOpenTest, ExpiresAfterFourHoursButADirectShowStillShows) {
  // Puts the age at 14,399 seconds, still valid; one more second makes 14,400, the first expired
  // value.
  engine::WallClock::Advance(4 * 3600 - 1);
  EXPECT_TRUE(adbom.IsAdbomAppOpenAdAvailable());
  engine::WallClock::Advance(1);
  EXPECT_FALSE(adbom.IsAdbomAppOpenAdAvailable());
  adbom.ShowAppOpenAd();
  EXPECT_TRUE(ads().screen.fullScreenShown());
}

TEST_F(AdbomAppOpenTest, ClosingReloads) {
  adbom.ShowAppOpenAd();
  ASSERT_TRUE(ads().screen.fullScreenShown());
  EXPECT_FALSE(adbom.IsAdbomAppOpenAdAvailable());
  ads().screen.closeButton()->Click();
  Step(4);
  EXPECT_EQ(ads().appOpenLoads.size(), 2u);
  EXPECT_TRUE(adbom.IsAdbomAppOpenAdAvailable());
}

TEST_F(AdbomAppOpenTest, RemoteSwitchOffShowsNothing) {
  adbom._appOpenAdsSystemIsON = false;
  adbom.ShowAppOpenAd();
  EXPECT_FALSE(ads().screen.fullScreenShown());
}

TEST_F(AdbomAppOpenTest, ForegroundShowsAValidAdOnly) {
  world.engine().SendApplicationPause(true);
  Step(3);
  EXPECT_FALSE(ads().screen.fullScreenShown());
  world.engine().SendApplicationPause(false);
  Step(3);
  EXPECT_TRUE(ads().screen.fullScreenShown());

  ads().screen.closeButton()->Click();
  // Makes the reload after the close come back empty, so the next return to the foreground finds
  // no ad to show.
  ads().appOpenFill = false;
  Step(4);
  // Counted once the failed reload is over, so a later increase could come only from the
  // foreground event.
  const size_t loads = ads().appOpenLoads.size();
  world.engine().SendApplicationPause(false);
  Step(3);
  EXPECT_FALSE(ads().screen.fullScreenShown());
  EXPECT_EQ(ads().appOpenLoads.size(), loads) << "no load is started";
}

TEST_F(AdbomAppOpenTest, DestroyedManagerLeavesTheAppStateEvents) {
  EXPECT_EQ(ads().appStateListenerCount(), 1u);
  engine::Destroy(adbom.gameObject());
  Step();
  EXPECT_EQ(ads().appStateListenerCount(), 0u);
}

}  // namespace
}  // namespace game
