/*
 * Checks when a rating request shows a prompt, which one it shows, and what the prompt's buttons
 * do. Most tests loop over a table and build a RatingWorld for each row: remote data goes to the
 * manager, a request is made, and the visible prompt, the time scale, the stored playtime and the
 * opened URLs are compared. A prompt of the manager's own stops game time and its buttons start it
 * again, so the time scale serves as a second sign of an open prompt. Passing button settings to a
 * request takes the place of the remote conditions and the remote choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/interaction/service_requests.h"
#include "platform/engine/time.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/rating_popup.h"
#include "platform/ui/image.h"
#include "rating_fixture.h"
#include "services/ads/mediation_ads_manager.h"

namespace game {
namespace {

using engine::Application;
using engine::Time;
using testing::RatingWorld;

// The Android store page; tests that leave the platform flag alone expect it too.
constexpr const char* kStorePage = "market://details?id=com.example.houseofcries";

std::vector<std::string> Opened() {
  return Application::OpenedUrls();
}

TEST(RatingPrompts, AnAutomaticRequestNeedsTheSwitchThePlaytimeAndTheSessionTime) {
  struct Case {
    bool on;
    int stored;
    double secondsSinceStart;
    bool prompts;
  };
  // The rows sit close to the limits: 149 s of session is too short for 150, and 299 stored is one
  // short of 300. The last row passes both limits, so only the switch can stop it.
  const Case cases[] = {
      {true, 300, 149.0, false},
      {true, 300, 150.02, true},
      {true, 299, 200.0, false},
      {false, 1000, 200.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + " " + std::to_string(c.stored) + " " +
                 std::to_string(c.secondsSinceStart));
    RatingWorld rating;
    RatingManagerMetaData data = RatingWorld::On();
    data.RatingSystemIsON = c.on;
    data.MinimumCumulatedPlaytime = 300;
    data.MinimumSessionPlaytime = 150;
    rating.manager->AfterMetadataGrabbing(data);
    rating.world.StepSeconds(c.secondsSinceStart);
    // Written after the time has passed, because the running counter adds to the stored total and
    // would lift 299 over the limit during those 200 s.
    RatingWorld::SetPlaytime(c.stored);
    // Sent through the game's request signal instead of a direct call, so the manager's
    // subscription is tested as well.
    ServiceRequests::requestGameRating.Send();
    EXPECT_EQ(RatingWorld::Shown("Rating Form"), c.prompts);
    EXPECT_EQ(Time::timeScale, c.prompts ? 0.0f : 1.0f);
  }
}

TEST(RatingPrompts, EachMethodShowsItsPromptAndResetsThePlaytimeWhereItShould) {
  struct Case {
    bool android;
    int method;
    const char* shown;  // null: nothing of the manager's own
    bool dialog;        // the rating pop-up package's
    bool pauses;
    bool resets;
  };
  // Method 9 matches no prompt and must do nothing. Method 2 differs by platform: the Android
  // panel resets the playtime when it is shown, the other one does not.
  const Case cases[] = {
      {true, 0, "Rating Form", false, true, false},     {true, 1, nullptr, true, false, true},
      {true, 2, "GP Begging Panel", false, true, true}, {true, 9, nullptr, false, false, false},
      {false, 0, "Rating Form", false, true, false},    {false, 1, nullptr, true, false, true},
      {false, 2, "Begging Panel", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.android ? "android " : "ios ") + std::to_string(c.method));
    RatingWorld rating;
    // In the iOS rows the Android method stays 0, so reading the wrong platform's field would
    // bring up the Rating Form in the rows for methods 1 and 2.
    RatingManagerMetaData data = RatingWorld::On(c.android ? c.method : 0);
    data.iOSRatingRequestMethod = c.method;
    data.resetCumulatedPlaytimeAfterRequest = true;
    rating.manager->AfterMetadataGrabbing(data);
    rating.manager->isAndroidPlatform = c.android;
    rating.world.Step();
    RatingWorld::SetPlaytime(500);
    rating.manager->RequestGameRating(nullptr);
    for (const char* name : {"Rating Form", "Begging Panel", "GP Begging Panel"}) {
      // All three names are checked, so a wrong prompt shown next to the right one fails too; a
      // null name expects none of them.
      EXPECT_EQ(RatingWorld::Shown(name), c.shown && std::string(c.shown) == name) << name;
    }
    EXPECT_EQ(static_cast<bool>(engine::RatingPopup::SharedInstance().dialog), c.dialog);
    EXPECT_EQ(Time::timeScale, c.pauses ? 0.0f : 1.0f);
    EXPECT_EQ(RatingWorld::Playtime(), c.resets ? 0 : 500);
  }
}

TEST(RatingPrompts, TheStarsFillUpToTheClickedOneAndEnoughOfThemLeadToTheStore) {
  RatingWorld rating;
  rating.manager->AfterMetadataGrabbing(RatingWorld::On());
  struct Case {
    int star;
    bool opensStore;
  };
  // Both rounds share one manager, so the second also shows that the three stars filled in the
  // first are emptied again. Three stars lead to the store, two do not.
  for (const Case c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.star);
    Application::ClearOpenedUrls();
    rating.manager->RequestGameRating(nullptr);
    for (const auto& image : rating.manager->_starsImages) {
      EXPECT_EQ(image->sprite.name, "Star Empty") << "every form opens empty";
    }
    RatingWorld::Press("Rating Star " + std::to_string(c.star) + " Button");
    const auto& stars = rating.manager->_starsImages;
    for (size_t i = 0; i < stars.size(); ++i) {
      // The index starts at 0 and the star number at 1: star 3 fills images 0, 1 and 2.
      EXPECT_EQ(stars[i]->sprite.name, static_cast<int>(i) < c.star ? "Star Filled" : "Star Empty")
          << i;
    }
    EXPECT_EQ(rating.manager->chosenStarsCount, c.star);
    RatingWorld::Press("Rating Submit Button");
    EXPECT_EQ(Opened(),
              c.opensStore ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    EXPECT_FALSE(RatingWorld::Shown("Rating Form"));
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

TEST(RatingPrompts, NotNowClosesThePromptOnceTheInterstitialHasClosed) {
  struct Case {
    int method;
    const char* prompt;
    const char* notNow;
  };
  const Case cases[] = {{0, "Rating Form", "Rating Not Now Button"},
                        {2, "GP Begging Panel", "GP Begging Panel Not Now Button"}};
  for (const Case& c : cases) {
    for (const bool withAds : {false, true}) {
      SCOPED_TRACE(std::string(c.prompt) + (withAds ? " with ads" : " without ads"));
      RatingWorld rating;
      engine::MediationSdkState& sdk = rating.world.engine().Module<engine::MediationSdkState>();
      if (withAds) {
        auto& ads = rating.world.Create("MediationAdsManager").AddComponent<MediationAdsManager>();
        // Without a cooldown the interstitial may show at the very first Not Now.
        ads.SetInterstitialsCooldown(0);
        ads.InitMediationAds();
        for (int i = 0; i < 2; ++i) {
          // The SDK answers from its own thread: wait until it is done, then let a frame take the
          // answer in. The manager has to report itself initialized before the prompt is used.
          ASSERT_TRUE(sdk.WaitForIdle());
          rating.world.Step();
        }
        ASSERT_TRUE(ads.AreAdsInitialized());
        rating.world.Step();
      }
      RatingManagerMetaData data = RatingWorld::On(c.method);
      data.resetCumulatedPlaytimeAfterRequest = true;
      rating.manager->AfterMetadataGrabbing(data);
      rating.manager->RequestGameRating(nullptr);
      // Set after the request, because the begging panel already resets the total when it opens.
      // The 0 below therefore comes from Not Now.
      RatingWorld::SetPlaytime(500);
      RatingWorld::Press(c.notNow);
      if (withAds) {
        ASSERT_TRUE(sdk.screen.fullScreenShown());
        EXPECT_TRUE(RatingWorld::Shown(c.prompt)) << "the ad shows first";
        EXPECT_EQ(Time::timeScale, 0.0f);
        // Closing the ad is what lets the prompt go; until then it stays up and game time stands
        // still.
        sdk.screen.closeButton()->Click();
        ASSERT_TRUE(sdk.WaitForIdle());
        rating.world.Step();
      }
      EXPECT_FALSE(RatingWorld::Shown(c.prompt));
      EXPECT_EQ(Time::timeScale, 1.0f);
      EXPECT_EQ(RatingWorld::Playtime(), 0);
      EXPECT_TRUE(Opened().empty());
    }
  }
}

TEST(RatingPrompts, ButtonSettingsSkipTheChecksAndChooseThePrompt) {
  struct Case {
    RateUsBtnActionType action;
    const char* shown;
    bool opensStore;
  };
  const Case cases[] = {
      {RateUsBtnActionType::Open_Store_Page, nullptr, true},
      {RateUsBtnActionType::Open_Standard_PopUp, "Rating Form", false},
      {RateUsBtnActionType::Open_Begging_PopUp, "GP Begging Panel", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    RatingWorld rating;
    // Off, a long way from the thresholds, and the in-app review chosen remotely.
    RatingManagerMetaData data = RatingWorld::On(3);
    data.RatingSystemIsON = false;
    data.MinimumCumulatedPlaytime = 10000;
    data.MinimumSessionPlaytime = 10000;
    rating.manager->AfterMetadataGrabbing(data);
    const RateUsBtnActionSettings settings{c.action};
    rating.manager->RequestGameRating(&settings);
    EXPECT_EQ(Opened(),
              c.opensStore ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    if (c.shown) EXPECT_TRUE(RatingWorld::Shown(c.shown));
    // The remote choice must not leak in: no review info may be requested for any of the buttons.
    EXPECT_EQ(engine::InAppReviewService::Current().requests, 0);
  }
}

TEST(RatingPrompts, TheBeggingPanelsRateButtonOpensTheStorePageOfThePlatform) {
  struct Case {
    bool android;
    const char* panel;
    std::string appleAppId;
    const char* page;
  };
  // In the last row the space, the slashes and the question mark are percent-encoded while dots,
  // digits and letters stay. The id thus remains one path segment and can neither climb out of it
  // nor start a query.
  const Case cases[] = {
      {true, "GP Begging Panel", "", kStorePage},
      {false, "Begging Panel", "4711", "itms-apps://apps.example.com/app/id4711"},
      // The identifier comes from the remote data: it stays inside the page's address.
      {false, "Begging Panel", "12 3/../x?y",
       "itms-apps://apps.example.com/app/id12%203%2F..%2Fx%3Fy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    RatingWorld rating;
    RatingManagerMetaData data = RatingWorld::On(2);
    data.iOSRatingRequestMethod = 2;
    data.iOSAppleAppID = c.appleAppId;
    rating.manager->AfterMetadataGrabbing(data);
    // Set before the request, since the platform decides both the panel and the page its button
    // opens.
    rating.manager->isAndroidPlatform = c.android;
    rating.manager->RequestGameRating(nullptr);
    RatingWorld::Press(std::string(c.panel) + " Rate Us Button");
    EXPECT_EQ(Opened(), std::vector<std::string>{c.page});
    EXPECT_FALSE(RatingWorld::Shown(c.panel));
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

}  // namespace
}  // namespace game
