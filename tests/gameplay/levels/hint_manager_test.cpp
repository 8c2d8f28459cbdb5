/*
 * Follows a hint from the moment a level offers it until it is paid for with a rewarded video. The
 * level passes a pair of numbers; if a video is ready, the manager picks the text and shows or
 * hides its button. Tapping Hint opens the pop-up and stops time, the video button sends a
 * request, and its answer reveals the text. The ads double keeps each answer callback, so a test
 * decides when, how and whether the answer arrives. Later tests cover which manager is registered
 * and which pairs have a hint in each level.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gameplay/interaction/service_requests.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/level_hints.h"
#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::NetworkReachability;

// The mediation ads manager's two calls, bound on an object of its own.
struct FakeRewardedAds {
  // Both calls are bound to `object`, so destroying it leaves the game without an ads manager. The
  // lambdas capture `this`, so the struct must stay where it was built.
  explicit FakeRewardedAds(test::World& world) : object(&world.Create("Ads")) {
    ServiceRequests::isRewardedVideoAdReady.Bind(*object, [this] { return ready; });
    ServiceRequests::showRewardedVideoForAReward.Bind(
        *object, [this](RewardCallback callback) { requests.push_back(std::move(callback)); });
  }

  engine::Ref<GameObject> object;
  bool ready = true;
  // Requests wait here unanswered. Calling one with true reports a reward, with false a video that
  // could not be shown.
  std::vector<RewardCallback> requests;
};

// Works for the manager of any level, as long as it has the same widget members. The widgets sit
// under the pop-up, and the click on the video button is wired here.
template <class Hints>
Hints& BuildHintManager(test::World& world) {
  auto& hints = world.Create("Hint Manager").AddComponent<Hints>();
  hints.hintButton = &world.Create("Hint Button");
  hints.hintButton->SetActive(false);
  GameObject& popUp = world.Create("Hint PopUp");
  hints.hintPopUpPanel = &popUp;
  hints.hintContentSpot = &world.Create("Content", &popUp.transform()).AddComponent<engine::Text>();
  hints.noInternetErrorMsg =
      &world.Create("Message", &popUp.transform()).AddComponent<engine::Text>();
  hints.hintRewardedVidBtn =
      &world.Create("Video", &popUp.transform()).AddComponent<engine::Button>();
  hints.hintRewardedVidBtn->onClick.AddListener(
      [&hints] { hints.OnWatchRewardedAdForHintClicked(); });
  // Closed only once its children are built and wired.
  popUp.SetActive(false);
  return hints;
}

class HintManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hints = &BuildHintManager<HintManagerOne>(world);
    // The manager registers itself on its first frame, not when it is added.
    world.Step();
  }
  void TearDown() override {
    // Reachability is a static setting that outlives the world, so a test that ends offline would
    // otherwise carry over into the next one.
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
  }

  // Reads the widget's own switch and not its parent's, so it can still tell the widgets apart
  // after the pop-up is closed.
  bool Shown(const engine::Component& widget) const { return widget.gameObject().activeSelf(); }
  // The level passes the pair of the computer step, whose hint it offers.
  void OfferHint() {
    hints->CheckIfHintAvailable(3, 2);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(hints->hintButton->activeSelf());
  }
  // Opens the pop-up, with the message showing or not.
  void Open(bool noVideoMessage) {
    world.Tap("Hint");
    ASSERT_TRUE(hints->hintPanelIsOpen);
    EXPECT_TRUE(hints->hintPopUpPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(Shown(*hints->hintContentSpot));
    EXPECT_TRUE(Shown(*hints->hintRewardedVidBtn));
    // Offline the message shows and the video button stays visible but can't be pressed; online it
    // is the other way round.
    EXPECT_EQ(hints->noInternetShown, noVideoMessage);
    EXPECT_EQ(Shown(*hints->noInternetErrorMsg), noVideoMessage);
    EXPECT_EQ(hints->hintRewardedVidBtn->interactable, !noVideoMessage);
  }
  // The hint text and the video button take turns: exactly one of them is switched on.
  void ExpectRevealed(bool revealed) {
    EXPECT_EQ(hints->hintIsUnlocked, revealed);
    EXPECT_EQ(Shown(*hints->hintContentSpot), revealed);
    EXPECT_EQ(Shown(*hints->hintRewardedVidBtn), !revealed);
  }
  // The offer ends with a revealed hint, so the button is then expected to go; closing without a
  // reveal leaves it for another try.
  void Close(bool buttonStays) {
    hints->OnCloseHintPanelBtnClick();
    EXPECT_FALSE(hints->hintPanelIsOpen);
    EXPECT_FALSE(hints->hintPopUpPanel->activeSelf());
    EXPECT_FALSE(Shown(*hints->noInternetErrorMsg));
    EXPECT_EQ(hints->hintButton->activeSelf(), buttonStays);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
  }

  test::World world;
  // Needs the world to create its object, so it is declared after it.
  FakeRewardedAds ads{world};
  HintManagerOne* hints = nullptr;
};

TEST_F(HintManagerTest, TheButtonFollowsThePassedPairsOnlyWhileAVideoIsReady) {
  constexpr const char* kComputerHint =
      "The gaming computer is in the gaming room, across the upstairs corridor from the baby room.";
  OfferHint();
  EXPECT_EQ(hints->hintContentSpot->text, kComputerHint);

  ads.ready = false;
  // The pair (4, 0) has no hint and would hide the button, but without a ready video the call
  // changes neither the button nor the text.
  hints->CheckIfHintAvailable(4, 0);
  EXPECT_TRUE(hints->hintButton->activeSelf()) << "no video ready: nothing changes";
  EXPECT_EQ(hints->hintContentSpot->text, kComputerHint);

  ads.ready = true;
  hints->CheckIfHintAvailable(4, 0);
  EXPECT_FALSE(hints->hintButton->activeSelf());
  EXPECT_EQ(hints->hintContentSpot->text, "");

  engine::Destroy(*ads.object);
  // The destroyed object and its bindings are gone only after a frame.
  world.Step();
  hints->CheckIfHintAvailable(3, 2);
  EXPECT_FALSE(hints->hintButton->activeSelf()) << "no ads manager: no video ready";
}

TEST_F(HintManagerTest, AVideoRevealsTheHintAndEachOpeningTakesANewOne) {
  OfferHint();
  Open(false);
  world.Step(3);
  hints->hintRewardedVidBtn->Click();
  ASSERT_EQ(ads.requests.size(), 1u);
  world.Step(3);
  // Sending the request is not enough: with its callback never called, the hint stays locked and
  // time stays stopped.
  ExpectRevealed(false);  // the video was closed before the reward
  EXPECT_EQ(engine::Time::timeScale, 0.0f);

  hints->hintRewardedVidBtn->Click();
  ASSERT_EQ(ads.requests.size(), 2u);
  // Answers the newer of the two requests; the first one is left open for good.
  ads.requests.back()(true);
  ExpectRevealed(true);
  world.Tap("Hint");  // a second press on the open pop-up keeps the paid hint
  ExpectRevealed(true);
  Close(false);

  world.Tap("Hint");
  EXPECT_FALSE(hints->hintPanelIsOpen) << "the button is hidden: no hint to offer";
  OfferHint();
  Open(false);
  // The earlier payment does not carry over: the new opening starts locked again.
  ExpectRevealed(false);
  Close(true);
}

TEST_F(HintManagerTest, AVideoThatCannotShowRevealsTheHintAtOnce) {
  OfferHint();
  Open(false);
  hints->hintRewardedVidBtn->Click();
  // The player is not made to pay for a failure: false unlocks the hint just as true does.
  ads.requests.back()(false);
  ExpectRevealed(true);
  Close(false);

  // Online, the message goes in the frame that showed it, readiness aside;
  // with no ads manager left the request is answered as it would answer it.
  OfferHint();
  // Destroyed after the offer, so the button is already showing although nobody can answer the
  // request any more. The click itself then has to reveal the hint.
  engine::Destroy(*ads.object);
  world.Step();
  Open(false);
  hints->hintRewardedVidBtn->Click();
  ExpectRevealed(true);
}

TEST_F(HintManagerTest, TheMessageLastsUntilTheDeviceIsOnlineWithoutANewReadinessCheck) {
  OfferHint();
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  Open(true);
  world.Step(10);
  EXPECT_TRUE(hints->noInternetShown);
  EXPECT_FALSE(hints->hintRewardedVidBtn->interactable);

  // Readiness is withdrawn before the connection returns, so the video button coming back can only
  // be due to the connection.
  ads.ready = false;
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
  world.Step();
  EXPECT_FALSE(hints->noInternetShown);
  EXPECT_FALSE(Shown(*hints->noInternetErrorMsg));
  EXPECT_TRUE(hints->hintRewardedVidBtn->interactable);
  hints->hintRewardedVidBtn->Click();
  EXPECT_EQ(ads.requests.size(), 1u);
  Close(true);

  // Closed while the message shows, the hint stays on offer.
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  Open(true);
  Close(true);
}

TEST_F(HintManagerTest, AnAnswerAfterTheLevelIsGoneIsDropped) {
  OfferHint();
  Open(false);
  hints->hintRewardedVidBtn->Click();
  engine::Destroy(hints->gameObject());
  world.Step();
  // The ads double still holds the callback after its manager has been destroyed, so a late answer
  // must do nothing.
  ads.requests.back()(true);
  EXPECT_FALSE(LevelHints::checkIfHintAvailable.Get());
}

TEST(HintManagerRegistration, TheFirstHintManagerRegistersAndAGoneOneIsReplaced) {
  test::World world;
  FakeRewardedAds ads(world);
  HintManagerOne& first = BuildHintManager<HintManagerOne>(world);
  HintManagerOne& second = BuildHintManager<HintManagerOne>(world);
  EXPECT_FALSE(LevelHints::checkIfHintAvailable.Get()) << "registered on the first frame";
  world.Step();
  EXPECT_EQ(HintManagerOne::instance, &first);
  LevelHints::Check(3, 2);
  EXPECT_TRUE(first.hintButton->activeSelf());
  EXPECT_FALSE(second.hintButton->activeSelf());

  engine::Destroy(first.gameObject());
  world.Step();
  HintManagerOne& third = BuildHintManager<HintManagerOne>(world);
  world.Step();
  // The second manager lost on its first frame and does not step in when the first one goes; the
  // place is taken by one that starts afterwards.
  EXPECT_EQ(HintManagerOne::instance, &third);
  LevelHints::Check(3, 2);
  EXPECT_TRUE(third.hintButton->activeSelf());
}

// Every pair that each level passes: with a video ready, the hint pairs offer
// a text and the others hide the button.
struct PassedPair {
  MilestonePair pair;
  // Checked against both the button and the text, which have to agree.
  bool hasHint;
};

template <class Hints>
void ExpectHints(const std::vector<PassedPair>& passed) {
  test::World world;
  FakeRewardedAds ads(world);
  Hints& hints = BuildHintManager<Hints>(world);
  world.Step();
  EXPECT_EQ(Hints::instance, &hints);
  // The pairs go through one manager in the given order, so a pair without a hint also shows that
  // the previous offer is withdrawn.
  for (const PassedPair& p : passed) {
    LevelHints::Check(p.pair.group, p.pair.stone);
    EXPECT_EQ(hints.hintButton->activeSelf(), p.hasHint) << p.pair.group << ", " << p.pair.stone;
    EXPECT_EQ(hints.hintContentSpot->text.empty(), !p.hasHint)
        << p.pair.group << ", " << p.pair.stone;
  }
}

// Each call has a world of its own, so one level's manager can't block the next. Both numbers
// count: for the third level (2, 0) and (2, 4) have a hint, while (2, 1) has none.
TEST(HintManagers, EachLevelOffersHintsForItsOwnPairs) {
  ExpectHints<HintManagerOne>(
      {{{3, 1}, false}, {{3, 2}, true}, {{4, 0}, false}, {{5, 0}, true}, {{6, 0}, false}});
  ExpectHints<HintManagerTwo>({{{1, 1}, true}, {{1, 2}, false}});
  ExpectHints<HintManagerThree>({{{2, 0}, true}, {{2, 1}, false}, {{2, 4}, true}, {{3, 0}, false}});
  ExpectHints<HintManagerFour>({{{2, 0}, true}, {{2, 1}, false}, {{5, 0}, true}, {{6, 0}, false}});
  ExpectHints<HintManagerFive>({{{1, 1}, true}, {{1, 2}, false}, {{2, 0}, true}, {{2, 1}, false}});
  ExpectHints<HintManagerSix>({{{2, 1}, true}, {{2, 2}, false}, {{4, 0}, true}, {{5, 0}, false}});
}

}  // namespace
}  // namespace game
