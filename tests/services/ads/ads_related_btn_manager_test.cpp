/*
 * Checks how a button that depends on ads is hidden, greyed out or shown as the ads become ready,
 * driven by a check repeated every half second. The tests step just short of a check or just past
 * it, and change the ads manager's state in between. The button, its image and one extra object
 * are observed together.
 */
#include "services/ads/ads_related_btn_manager.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads/mediation_ads_fixture.h"

namespace game::testing {
namespace {

class AdsRelatedBtnTest : public MediationAdsFixture {
 protected:
  // The button object with one further object under its control, configured
  // before it wakes as the scene would.
  template <class Configure>
  void Make(Configure configure) {
    // The object stays inactive while the components are added, so nothing wakes before configure
    // has set the manager's fields.
    engine::GameObject& go = world.Create("Ads Button");
    go.SetActive(false);
    image = &go.AddComponent<engine::Image>();
    button = &go.AddComponent<engine::Button>();
    manager = &go.AddComponent<AdsRelatedBtnManager>();
    extra = &world.Create("Extra");
    manager->_additionalStuffForStateControl = {extra};
    configure(*manager);
    go.SetActive(true);
  }
  // Shown and Hidden aren't opposites: a mixed state, such as a greyed button with its extra
  // object off, satisfies neither.
  bool Shown() const { return image->enabled() && button->enabled() && extra->activeSelf(); }
  bool Hidden() const { return !image->enabled() && !button->enabled() && !extra->activeSelf(); }

  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  AdsRelatedBtnManager* manager = nullptr;
  engine::GameObject* extra = nullptr;
};

TEST_F(AdsRelatedBtnTest, ByDefaultHiddenAtTheFirstCheckShownOnceInitialisedThenLeftAlone) {
  Make([](AdsRelatedBtnManager&) {});
  // The first check comes at 0.5 s: 0.4 s is before it, and the further 0.2 s brings the time to
  // 0.6 s, just past it.
  world.StepSeconds(0.4);
  EXPECT_TRUE(Shown()) << "the scene's state until the first check";
  world.StepSeconds(0.2);
  EXPECT_TRUE(Hidden());

  Initialise();
  world.StepSeconds(0.5);
  EXPECT_TRUE(Shown());
  ads.SetAreAdsInitialized(false);
  // Long enough for about four more checks, any of which would hide the button had they continued.
  world.StepSeconds(2);
  EXPECT_TRUE(Shown()) << "the checks ended";
}

TEST_F(AdsRelatedBtnTest, RewardedConditionGreysOutAndFollowsReadinessWhileEnabled) {
  Make([](AdsRelatedBtnManager& m) {
    m._activateOnAdsInitialized = false;
    m._activateOnRewardAdAvailable = true;
    m._disableOnUnavailability = false;
  });
  world.StepSeconds(0.6);
  EXPECT_TRUE(image->enabled() && button->enabled()) << "still visible";
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(extra->activeSelf());

  Initialise();
  world.StepSeconds(0.5);
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(extra->activeSelf());

  // Disabled before the ad opens, so the loss of readiness falls in a time without checks and is
  // noticed only after the component is enabled again.
  manager->SetEnabled(false);
  ads.ShowRewardedVideoForAReward(nullptr);  // on screen, short of its reward: not ready
  world.StepSeconds(2);
  EXPECT_TRUE(button->interactable) << "no checks while disabled";
  manager->SetEnabled(true);
  world.StepSeconds(0.5);
  EXPECT_FALSE(button->interactable);
}

TEST_F(AdsRelatedBtnTest, TheMasterSwitchAndBothConditionsOffChangeNothing) {
  struct Case {
    bool checking, onInitialised, onRewarded;
  };
  for (const Case c : {Case{false, true, false}, Case{true, false, false}}) {
    Make([c](AdsRelatedBtnManager& m) {
      m._checkingSystemIsOn = c.checking;
      m._activateOnAdsInitialized = c.onInitialised;
      m._activateOnRewardAdAvailable = c.onRewarded;
    });
    world.StepSeconds(2);
    EXPECT_TRUE(Shown());
  }
  // The manager is now the one from the second case, with checking on but no condition. Giving it
  // a condition lets the next check hide the button, since the ads were never initialised here.
  manager->SetCheckingSystemIsON(true);
  manager->_activateOnAdsInitialized = true;
  world.StepSeconds(0.5);
  EXPECT_TRUE(Hidden()) << "the repeated check kept running";
}

TEST_F(AdsRelatedBtnTest, WithoutRepeatedChecksItChecksOnceOnTheFirstFrame) {
  // Done before the button exists, because its single check needs the rewarded ad to be ready
  // already.
  Initialise();
  Make([](AdsRelatedBtnManager& m) {
    m._activateRepeatedCheck = false;
    m._activateOnAdsInitialized = false;
    m._activateOnRewardAdAvailable = true;
  });
  world.Step();
  EXPECT_TRUE(Shown());
  ads.ShowRewardedVideoForAReward(nullptr);
  world.StepSeconds(2);
  EXPECT_TRUE(Shown());
}

TEST_F(AdsRelatedBtnTest, WithoutAManagerTheAdsCountAsUnavailable) {
  engine::Destroy(ads.gameObject());
  // Lets the destruction finish before the button looks for a manager; the fixture's ads reference
  // must not be used from here on.
  world.Step();
  Make([](AdsRelatedBtnManager&) {});
  world.StepSeconds(0.6);
  EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace game::testing
