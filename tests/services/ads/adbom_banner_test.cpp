/*
 * Checks when the first ad system requests its banner, and that it keeps one view until that view
 * is destroyed. The constructor supplies an encrypted unit id and a bottom position but leaves the
 * SDK stopped, so a test decides whether the banner request or the SDK start comes first.
 */
#include <gtest/gtest.h>

#include "services/ads/adbom_ads_manager.h"
#include "services/common/encrypted_string_decoder.h"
#include "services/consent/consent_flow_fixture.h"

namespace game {
namespace {

class AdbomBannerTest : public ::testing::Test, public testing::ConsentFlowRun {
 protected:
  AdbomBannerTest() : adbom(world.Create("Ads").AddComponent<AdbomAdsManager>()) {
    adbom.SetSpecialAdbomRemoteData(true, EncryptedStringDecoder::Encrypt("banner-unit"), true);
    adbom.SetAdbomBannerPosition(static_cast<int>(engine::AdPosition::Bottom));
  }

  AdbomAdsManager& adbom;
};

TEST_F(AdbomBannerTest, WaitsForTheSdkThenLoadsAndShows) {
  adbom.InitializeAndShowBannerAd();
  // The request stays pending for as long as the SDK isn't running, and the start below is enough
  // to release it without a second call.
  StepSeconds(2);
  EXPECT_TRUE(ads().bannerLoads.empty());
  adbom.InitTheMobileAdsSdk();
  StepSeconds(0.6);
  ASSERT_EQ(ads().bannerLoads, std::vector<std::string>{"banner-unit"});
  Step(3);
  ASSERT_NE(adbom.bannerView, nullptr);
  EXPECT_EQ(adbom.bannerView->position(), engine::AdPosition::Bottom);
  EXPECT_TRUE(ads().screen.bannerShown());
}

TEST_F(AdbomBannerTest, SecondRequestReusesTheViewAndDestroyRemovesIt) {
  adbom.InitTheMobileAdsSdk();
  Step(3);
  adbom.InitializeAndShowBannerAd();
  Step(3);
  auto first = adbom.bannerView;
  // A repeated request loads again, for two loads in total, but into the existing view.
  adbom.InitializeAndShowBannerAd();
  Step(3);
  EXPECT_EQ(adbom.bannerView, first);
  EXPECT_EQ(ads().bannerLoads.size(), 2u);
  EXPECT_EQ(first->OnBannerAdLoaded.listenerCount(), 2u);
  adbom.DestroyBannerView();
  EXPECT_EQ(adbom.bannerView, nullptr);
  EXPECT_FALSE(ads().screen.bannerShown());
}

TEST_F(AdbomBannerTest, PrivacyOptionsCheckLoadsOnlyThisSystemsBanner) {
  adbom.InitTheMobileAdsSdk();
  Step(3);
  // The setup data leaves useAdbomBanner off, and this check obeys that flag, whereas
  // InitializeAndShowBannerAd in the tests above loads without it.
  adbom.CheckBannerStateAfterGdprOptions();
  Step(3);
  EXPECT_TRUE(ads().bannerLoads.empty()) << "useAdbomBanner comes with the meta-data";
  adbom.useAdbomBanner = true;
  adbom.CheckBannerStateAfterGdprOptions();
  Step(3);
  EXPECT_EQ(ads().bannerLoads.size(), 1u);
}

}  // namespace
}  // namespace game
