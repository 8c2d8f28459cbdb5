/*
 * Drives the ads SDK from the caller's side through initialisation, app-open ads, application
 * states and banners. Answers arrive asynchronously, so the tests issue a request, wait for the
 * SDK to go idle, and only then read what the callbacks recorded. Where the screen is involved,
 * Settle also steps the world before the check. Switches on the SDK object, such as appOpenFill
 * and latency, make a request fail or come late.
 */
#include "platform/sdk/mobile_ads_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdk/mobile_ads_sdk_ads.h"
#include "support/world.h"

namespace engine {
namespace {

class MobileAdsSdkTest : public ::testing::Test {
 protected:
  MobileAdsSdk& sdk() { return MobileAdsSdk::Current(); }
  // An ASSERT in a helper ends only the helper: if the wait fails, the step is skipped and the
  // failure recorded, but the calling test runs on.
  void Settle() {
    ASSERT_TRUE(sdk().WaitForIdle());
    world.Step();
  }
  // A loaded app-open ad, or null with the load's error.
  std::shared_ptr<AppOpenAd> LoadAppOpen(std::string adUnitId,
                                         std::optional<AdError>* error = nullptr) {
    std::shared_ptr<AppOpenAd> loaded;
    std::optional<AdError> failure;
    // The callback writes to this function's locals by reference, so the wait below has to come
    // before they are read and before the function returns.
    AppOpenAd::Load(std::move(adUnitId), {}, [&](std::shared_ptr<AppOpenAd> ad, auto e) {
      loaded = std::move(ad);
      failure = e;
    });
    EXPECT_TRUE(sdk().WaitForIdle());
    // Written on success too, so an error left from an earlier load is replaced by an empty one.
    if (error) *error = failure;
    return loaded;
  }

  test::World world;
};

TEST_F(MobileAdsSdkTest, InitialisationCompletesOnTheSdksThreadOncePerCall) {
  std::atomic<int> completions{0};
  std::thread::id thread;
  auto done = [&](const MobileAdsInitStatus&) {
    thread = std::this_thread::get_id();
    ++completions;
  };
  sdk().Initialize(done);
  // The second request comes from another thread and is joined before the wait, so both are made
  // before idleness is checked.
  std::thread([&] { sdk().Initialize(done); }).join();
  ASSERT_TRUE(sdk().WaitForIdle());
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(sdk().initializeRequests, 2);
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(MobileAdsSdkTest, AppOpenLoadFailsWithoutFillOrIdentifier) {
  std::optional<AdError> error;
  EXPECT_EQ(LoadAppOpen("", &error), nullptr);
  EXPECT_TRUE(error);
  sdk().appOpenFill = false;
  EXPECT_EQ(LoadAppOpen("unit", &error), nullptr);
  EXPECT_TRUE(error);
  // The load with an empty identifier is recorded as well, so a refused request still counts.
  EXPECT_EQ(sdk().appOpenLoads, (std::vector<std::string>{"", "unit"}));
}

TEST_F(MobileAdsSdkTest, AppOpenAdShowsOnceAndReportsItsClose) {
  auto ad = LoadAppOpen("unit");
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->CanShowAd());
  std::atomic<int> opened{0}, closed{0}, failed{0};
  ad->OnAdFullScreenContentOpened.Add([&] { ++opened; });
  ad->OnAdFullScreenContentClosed.Add([&] { ++closed; });
  ad->OnAdFullScreenContentFailed.Add([&](const AdError&) { ++failed; });

  ad->Show();
  Settle();
  EXPECT_TRUE(sdk().screen.fullScreenShown());
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ad->CanShowAd());
  ad->Show();
  Settle();
  EXPECT_EQ(failed, 1) << "a shown ad cannot be shown again";

  sdk().screen.closeButton()->Click();
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(sdk().screen.fullScreenShown());
}

TEST_F(MobileAdsSdkTest, DestroyedAdRaisesNothing) {
  auto ad = LoadAppOpen("unit");
  ASSERT_NE(ad, nullptr);
  std::atomic<int> events{0};
  ad->OnAdFullScreenContentOpened.Add([&] { ++events; });
  // The answer waits out a latency, so the ad is destroyed before it comes.
  sdk().latency = std::chrono::milliseconds(200);
  ad->Show();
  // Destroy follows while the answer is pending. Settle then waits past it, so a late event would
  // already be counted at the check.
  ad->Destroy();
  Settle();
  EXPECT_EQ(events, 0);
}

TEST_F(MobileAdsSdkTest, EnginePauseEventsBecomeApplicationStates) {
  std::vector<AppState> states;
  std::mutex mutex;
  auto id = sdk().SubscribeAppStateChanged([&](AppState s) {
    std::lock_guard lock(mutex);
    states.push_back(s);
  });
  ASSERT_TRUE(id);
  world.engine().SendApplicationPause(true);
  world.engine().SendApplicationPause(false);
  ASSERT_TRUE(sdk().WaitForIdle());
  EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));

  sdk().UnsubscribeAppStateChanged(*id);
  // With the only listener gone, this state must not be recorded, so the size stays at 2.
  sdk().NotifyAppState(AppState::Foreground);
  ASSERT_TRUE(sdk().WaitForIdle());
  EXPECT_EQ(states.size(), 2u);

  sdk().appStateSubscriptionFails = true;
  EXPECT_FALSE(sdk().SubscribeAppStateChanged([](AppState) {}));
}

TEST_F(MobileAdsSdkTest, BannerLoadsAndShowsWhereItIsPlaced) {
  auto banner = BannerView::Create("banner", AdSize::Banner(), AdPosition::Bottom);
  std::atomic<int> loaded{0}, failed{0};
  banner->OnBannerAdLoaded.Add([&] { ++loaded; });
  banner->OnBannerAdLoadFailed.Add([&](const AdError&) { ++failed; });
  banner->LoadAd({});
  Settle();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(sdk().screen.bannerShown()) << "shown only when asked";
  banner->Show();
  EXPECT_TRUE(sdk().screen.bannerShown());
  banner->Destroy();
  // Unlike Show, whose effect is checked at once, Destroy is given a world step before the screen
  // is read.
  world.Step();
  EXPECT_FALSE(sdk().screen.bannerShown());

  auto empty = BannerView::Create("", AdSize::Banner(), AdPosition::Top);
  empty->OnBannerAdLoadFailed.Add([&](const AdError&) { ++failed; });
  empty->LoadAd({});
  Settle();
  // Both banners count into the same variable, so 1 also proves that the first one did not fail.
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace engine
