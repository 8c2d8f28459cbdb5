/*
 * Drives the main menu's rate-us button in a simulated world where time moves only when a test
 * steps it. Remote data is handed to the rating manager before or after the button starts, and the
 * tests then check at which poll the button, its image and an extra object switch together. A
 * click is judged by its effect: the rating form appears, or a store address is opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/image.h"
#include "rating_fixture.h"
#include "services/engagement/rate_us_btn_manager.h"

namespace game {
namespace {

using testing::RatingWorld;

// The main menu's rate-us button, with one more object shown along with it.
struct RateUsButton {
  explicit RateUsButton(test::World& world) {
    auto& menu = world.Create("Menu");
    // The menu stays inactive while it is wired, so the extra object is already in _otherStuff
    // when the menu is switched on.
    menu.SetActive(false);
    BuildRateUsButton(menu.transform());
    engine::GameObject& go = menu.transform().GetChild(0).gameObject();
    rateUs = go.GetComponent<RateUsBtnManager>();
    button = go.GetComponent<engine::Button>();
    image = go.GetComponent<engine::Image>();
    other = &world.Create("Rate Us Badge");
    rateUs->_otherStuff.emplace_back(other);
    menu.SetActive(true);
  }

  // shown() and hidden() are not opposites: with the button on and the image off both are false,
  // so a half-switched state fails either check.
  bool shown() const { return button->enabled() && image->enabled() && other->activeSelf(); }
  bool hidden() const { return !button->enabled() && !image->enabled() && !other->activeSelf(); }

  RateUsBtnManager* rateUs;
  engine::Button* button;
  engine::Image* image;
  engine::GameObject* other;
};

TEST(RatingRateUsButton, StaysHiddenUntilTheRemoteStateAndThenShowsExactlyWhenTheSystemIsOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    RatingWorld rating;
    RateUsButton b(rating.world);
    rating.world.Step();
    EXPECT_TRUE(b.hidden());
    rating.world.StepSeconds(3);
    RatingManagerMetaData data = RatingWorld::On();
    data.RatingSystemIsON = on;
    rating.manager->AfterMetadataGrabbing(data);
    // 3 s and 1.9 s end just short of the 5 s poll, and the next 0.1 s reaches it.
    rating.world.StepSeconds(1.9);
    EXPECT_TRUE(b.hidden()) << "polled every 5 s";
    rating.world.StepSeconds(0.1);
    EXPECT_EQ(b.shown(), on);
    EXPECT_EQ(b.hidden(), !on);
    if (!on) continue;
    // A second listener would run the action twice on one click.
    EXPECT_EQ(b.button->onClick.listenerCount(), 1u);
    b.button->Click();
    EXPECT_TRUE(RatingWorld::Shown("Rating Form")) << "the button's own action";
  }
}

TEST(RatingRateUsButton, TheForcedRemoteActionReplacesTheScenesOne) {
  RatingWorld rating;
  RatingManagerMetaData data = RatingWorld::On();
  data.forceRateUsBtnAction = true;
  data.rateUsBtnActionType = static_cast<int>(RateUsBtnActionType::Open_Store_Page);
  // The data is in place before the button exists, so its first look finds the system on and one
  // frame is enough.
  rating.manager->AfterMetadataGrabbing(data);
  RateUsButton b(rating.world);
  rating.world.Step();
  ASSERT_TRUE(b.shown());
  EXPECT_EQ(b.rateUs->_btnActionSettings.actionType, RateUsBtnActionType::Open_Store_Page);
  b.button->Click();
  EXPECT_FALSE(RatingWorld::Shown("Rating Form"));
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>{"market://details?id=com.example.houseofcries"});
}

TEST(RatingRateUsButton, WithoutARatingManagerItStaysHiddenForGood) {
  test::World world;
  RateUsButton b(world);
  world.Step();
  EXPECT_TRUE(b.hidden());
  world.Create("NewRatingManager")
      .AddComponent<NewRatingManager>()
      .AfterMetadataGrabbing(RatingWorld::On());
  // 10 s spans two poll intervals, so a button that still polled would have found the late
  // manager.
  world.StepSeconds(10);
  EXPECT_FALSE(b.button->enabled()) << "no re-check without a manager";
}

}  // namespace
}  // namespace game
