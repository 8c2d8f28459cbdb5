// The hint pop-up of level 1 on its real scene, opened with the "Hint" button.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gameplay/interaction/service_requests.h"
#include "gameplay/levels/hint_managers.h"
#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "walkthrough/level1_route.h"

namespace test {
namespace {

using game::HintManagerOne;
using game::RewardCallback;
using game::ServiceRequests;

// Plays the real level up to the hint, with the ad service replaced by two bindings. A requested
// video only stores its callback, so the test decides when the video ends and whether it earned
// the reward.
class Level1HintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both bindings belong to the ads object; a test takes the video away by destroying it.
    ServiceRequests::isRewardedVideoAdReady.Bind(ads, [] { return true; });
    ServiceRequests::showRewardedVideoForAReward.Bind(
        ads, [this](RewardCallback callback) { requests.push_back(std::move(callback)); });
  }
  void TearDown() override {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }

  // Up to step 12, where the level has passed the pair of the computer's hint.
  const HintManagerOne& PlayToTheComputerStep() {
    route.FeedTheBaby();
    route.ToChangingTable();
    route.ChangeAndPickUp();
    route.FirstBedtime();
    EXPECT_EQ(route.Step(), 12);
    const HintManagerOne& hints = *HintManagerOne::instance;
    EXPECT_TRUE(hints.hintButton->activeSelf());
    return hints;
  }
  // The open panel and the stopped game clock go together: the time scale is 0 while the pop-up is
  // open and 1 again after closing.
  void ExpectPopUp(const HintManagerOne& hints, bool open) {
    EXPECT_EQ(hints.hintPanelIsOpen, open);
    EXPECT_EQ(hints.hintPopUpPanel->activeSelf(), open);
    EXPECT_EQ(engine::Time::timeScale, open ? 0.0f : 1.0f);
  }

  // The route and the ads object are made from the world, so it must be declared before them.
  World world;
  LevelOneRoute route{world};
  engine::GameObject& ads = world.Create("Mediation Ads");
  std::vector<RewardCallback> requests;
};

TEST_F(Level1HintTest, AWatchedVideoShowsTheHintAndTheLevelGoesOn) {
  const HintManagerOne& hints = PlayToTheComputerStep();
  EXPECT_FALSE(hints.hintContentSpot->text.empty());

  world.Tap("Hint");
  ExpectPopUp(hints, true);
  // The hint's text is already filled in at this point but stays hidden until the reward arrives.
  EXPECT_FALSE(hints.hintContentSpot->gameObject().activeInHierarchy());
  EXPECT_FALSE(hints.noInternetErrorMsg->gameObject().activeInHierarchy());
  hints.hintRewardedVidBtn->Click();
  ASSERT_EQ(requests.size(), 1u);
  const double gameTime = engine::Time::time;
  world.StepSeconds(10);  // the video plays on while the game stands still
  EXPECT_EQ(engine::Time::time, gameTime);
  // Passing true reports a video watched to the end, which swaps the video button for the hint.
  requests[0](true);
  EXPECT_TRUE(hints.hintContentSpot->gameObject().activeInHierarchy());
  EXPECT_FALSE(hints.hintRewardedVidBtn->gameObject().activeInHierarchy());

  engine::GameObject::Find("Hint Close Button")->GetComponent<engine::Button>()->Click();
  ExpectPopUp(hints, false);
  // Closing after the hint was unlocked also hides the hint button, until the level reaches its
  // next hint.
  EXPECT_FALSE(hints.hintButton->activeSelf());

  route.SecondScare();
  EXPECT_TRUE(hints.hintButton->activeSelf()) << "the baby's hint after the cry is followed";
  route.SecondBedtime();
  route.Finish();
  LevelOneRoute::ExpectLevelCompleted();
}

TEST_F(Level1HintTest, WithoutAVideoThePopUpSaysSoUntilOnline) {
  const HintManagerOne& hints = PlayToTheComputerStep();
  engine::Destroy(ads);
  // Gives the destruction a frame to take effect before the pop-up opens.
  world.Step();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

  world.Tap("Hint");
  ExpectPopUp(hints, true);
  // Frames still run while the time scale is 0, so the pop-up can follow the connection although
  // game time stands still.
  world.Step(5);
  EXPECT_TRUE(hints.noInternetErrorMsg->gameObject().activeInHierarchy());
  EXPECT_FALSE(hints.hintRewardedVidBtn->interactable);
  // A click on a button that is not interactable must have no effect, so the hint stays locked.
  hints.hintRewardedVidBtn->Click();
  EXPECT_FALSE(hints.hintIsUnlocked);

  // Mobile data counts as online just as a local network does.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrier);
  world.Step();
  EXPECT_FALSE(hints.noInternetErrorMsg->gameObject().activeInHierarchy());
  // The ads object is still gone, so it is the returning connection that enables the button.
  EXPECT_TRUE(hints.hintRewardedVidBtn->interactable);
  engine::GameObject::Find("Hint Close Button")->GetComponent<engine::Button>()->Click();
  ExpectPopUp(hints, false);
  // The hint was never unlocked, so its button stays for another try, unlike after a watched
  // video.
  EXPECT_TRUE(hints.hintButton->activeSelf());
}

}  // namespace
}  // namespace test
