/*
 * Follows the banner from its configured position through creation, display, reload and
 * destruction. The manager creates the banner object only when one is wanted, and each finished
 * load applies the current switches to its visibility. Failed loads are repeated after growing
 * waits, which the tests read from the failure and request counters while stepping the world.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "services/ads/mediation_ads_fixture.h"

namespace game::testing {
namespace {

using engine::MediationBannerAnchor;
using engine::MediationBannerPosition;

class MediationBannerTest : public MediationAdsFixture {
 protected:
  MediationBannerTest() { sdk().bannerRefreshSeconds = 1e9; }  // the tests refresh by hand
};

TEST_F(MediationBannerTest, ConfigPositionsArePresetsAndACustomPointFallsBackToBottomCenter) {
  // Walks through anchors 0 to 8; each preset has to come back unchanged.
  for (int i = 0; i < 9; ++i) {
    const auto anchor = static_cast<MediationBannerAnchor>(i);
    EXPECT_EQ(MediationAdsManager::ToConfigBannerPosition(MediationBannerPosition::Preset(anchor)),
              anchor);
  }
  EXPECT_EQ(MediationAdsManager::ToConfigBannerPosition({"Sideways"}),
            MediationBannerAnchor::BottomCenter);
  // Has to run before the custom point is converted: it shows that an unknown name falls back
  // silently, while a custom point is logged.
  EXPECT_FALSE(engine::Log::Contains("custom positions"));
  EXPECT_EQ(MediationAdsManager::ToConfigBannerPosition(MediationBannerPosition::Custom({3, 4})),
            MediationBannerAnchor::BottomCenter);
  EXPECT_TRUE(engine::Log::Contains("custom positions"));
}

TEST_F(MediationBannerTest, AWantedBannerIsCreatedAtInitialisationAndShownOnLoad) {
  ads._showMediationBanner = true;
  ads._mediationBannerPos = MediationBannerPosition::Preset(MediationBannerAnchor::TopRight);
  Initialise();
  ASSERT_TRUE(ads.bannerAd);
  const engine::MediationBannerConfig& config = ads.bannerAd->config();
  EXPECT_TRUE(config.size.adaptive);
  EXPECT_EQ(config.size.width, -1);
  EXPECT_EQ(config.placementName, "default_banner");
  EXPECT_EQ(config.position, MediationBannerAnchor::TopRight);
  EXPECT_TRUE(config.displayOnLoad);
  EXPECT_TRUE(config.respectSafeArea);
  EXPECT_TRUE(ads.bannerAd->visible());
  EXPECT_TRUE(sdk().screen.bannerShown());

  ads.SetShowMediationBanner(false);
  sdk().RefreshBanners();
  Deliver();
  EXPECT_FALSE(ads.bannerAd->visible()) << "the next load applies the switch";
  ads.SetShowMediationBanner(true);
  sdk().RefreshBanners();
  Deliver();
  EXPECT_TRUE(ads.bannerAd->visible());

  // The show switch is still on here, so only the disabled flag can keep the banner hidden, both
  // on an explicit re-show and after a load.
  ads.bannersDisabled = true;
  ads.HideBanners();
  ads.reShowBanners();
  EXPECT_FALSE(ads.bannerAd->visible());
  sdk().RefreshBanners();
  Deliver();
  EXPECT_FALSE(ads.bannerAd->visible())
      << "a disabled banner stays hidden although the SDK shows it";
}

TEST_F(MediationBannerTest, LoadFailuresReloadAfterTwoFourEightAndASuccessResetsTheWait) {
  ads._showMediationBanner = true;
  sdk().banner.fill = false;
  ads.InitMediationAds();
  Deliver();
  EXPECT_EQ(sdk().banner.loadRequests, 1);
  // After failure n the wait is 2 to the power n seconds: 2, 4 and 8 for the first three. The load
  // started by the third wait is still unanswered when this returns.
  auto waits = ReloadWaits(ads.bannerLoadFailures, sdk().banner.loadRequests, 3);
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_NEAR(waits[0], 2, 0.01);
  EXPECT_NEAR(waits[1], 4, 0.01);
  EXPECT_NEAR(waits[2], 8, 0.01);

  Deliver();  // the fourth failure: 16 s
  sdk().banner.fill = true;
  world.StepSeconds(16.1);
  Deliver();
  EXPECT_EQ(ads.bannerLoadFailures, 0);
  EXPECT_TRUE(ads.bannerAd->visible());

  // The success set the counter back to 0, so this failure counts as the first again and waits 2
  // s; without the reset it would be the fifth.
  sdk().banner.fill = false;
  sdk().RefreshBanners();
  waits = ReloadWaits(ads.bannerLoadFailures, sdk().banner.loadRequests, 1);
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_NEAR(waits[0], 2, 0.01) << "back to a 2 s wait";
}

TEST_F(MediationBannerTest, DestroyedBannersLeaveTheScreenAndTheNextLoadMakesANewOne) {
  ads._showMediationBanner = true;
  Initialise();
  // Keeps hold of the old banner, so that it can be inspected after DestroyBanner and compared
  // with its successor.
  auto first = ads.bannerAd;
  ads.PauseBannerAutoRefresh();
  EXPECT_TRUE(first->refreshPaused());
  ads.ResumeBannerAutoRefresh();
  ads.DestroyBanner();
  EXPECT_TRUE(first->destroyed());
  EXPECT_FALSE(sdk().screen.bannerShown());
  // A destroyed banner is not loaded again; the manager has to build a fresh object first.
  ads.LoadBannerAd();
  ASSERT_TRUE(ads.bannerAd);
  EXPECT_NE(ads.bannerAd, first);

  auto second = ads.bannerAd;
  engine::Destroy(ads.gameObject());
  world.Step();
  EXPECT_TRUE(second->destroyed()) << "the manager's destruction destroys its banner";
}

}  // namespace
}  // namespace game::testing
