/*
 * Follows the baby into the player's hands and out again: the two-step pick-up and its
 * cancellation, the ragdoll drop and its cry, placements on furniture, animation states and level
 * progress. The fixture gives a test one world, player rig and baby, while tests that need another
 * level or a fresh start for each case build their own. Simulated time matters throughout, since
 * the hub counts the baby as held from the tap on, but the baby reaches the hands about 0.1 s
 * later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/support/baby_rig.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/log.h"

namespace {

using test::BabyRig;
using test::PlayedCount;
using test::PlayerRig;

class BabyCarrying : public testing::Test {
 protected:
  // Past the fade of the face shown at creation.
  BabyCarrying() {
    world.StepSeconds(1.2);
    // Emptied after the wait, so that PlayedCount sees only sounds caused by the test itself.
    engine::AudioToolkit::ClearLog();
  }

  // Flag and parent are checked together, because during the pick-up the hub already says it holds
  // the baby while neither of these has changed.
  bool InHands() const {
    return baby.baby->isPicked && baby.baby->transform().parent() == rig.hub->babyPos.get();
  }
  bool HandsEmpty() const {
    return !rig.hub->handlingAnItem && !rig.hub->isHoldingBaby && !rig.hub->heldObject;
  }
  // Half a second covers both the delayed second step and the move to the hold pose, so callers
  // start with a baby at rest in the hands.
  void CarryThroughTheHub() {
    world.Tap("Jump");
    world.StepSeconds(0.5);
  }

  // The order of these members matters: the rig is built from the world and the baby from both, so
  // each must come after what it uses.
  test::World world;
  PlayerRig rig{world};
  BabyRig baby{world, rig};
};

TEST_F(BabyCarrying, PickUpTakesTheBabyIntoTheHandsInASecondStep) {
  world.Tap("Jump");

  EXPECT_TRUE(rig.hub->isHoldingBaby);
  EXPECT_FALSE(baby.baby->isPicked) << "the first step only readies the baby";
  EXPECT_TRUE(baby.animator->enabled());
  EXPECT_TRUE(baby.animator->GetBool("SitOnTable"));

  world.StepSeconds(0.1);
  EXPECT_TRUE(InHands());
  EXPECT_FALSE(baby.animator->enabled());
  EXPECT_FALSE(baby.baby->babyDetectionCol->enabled());
  EXPECT_EQ(baby.detection->layer, 12);
  // Only the main body is kinematic and follows the hands; the arm stays under physics, unlike in
  // the still mode, where it is kinematic too.
  EXPECT_FALSE(baby.arm->isKinematic) << "the loose bones hang in the hands";
  EXPECT_TRUE(baby.body->isKinematic);
  EXPECT_EQ(baby.bodyCollider->gameObject().layer, 12);
  EXPECT_FALSE(baby.bodyCollider->isTrigger);
  EXPECT_EQ(baby.extraRig->weight, 1.0f);
  EXPECT_EQ(PlayedCount("PickingItem"), 1);

  world.StepSeconds(0.3);
  // Read about 0.4 s after the tap, when the move to the hold pose is over.
  const engine::Vector3 hold = baby.baby->transform().localPosition();
  EXPECT_NEAR(hold.y, -0.285f, 1e-3f);
  EXPECT_NEAR(hold.z, 0.115f, 1e-3f);
}

// A drop or a placement inside the 0.1 s window ends the pick-up: the baby
// never reaches the hands once the hub has been told they are empty.
TEST(BabyPickUpWindow, ADropOrPlacementBeforeTheSecondStepCancelsIt) {
  struct Case {
    const char* name;
    std::function<void(BabyRig&, PlayerRig&, test::World&)> act;
  };
  // Each case ends the pick-up by another route. The drop and the release call only the baby,
  // while the last two cases also tell the hub themselves that the hands are empty.
  const std::vector<Case> cases = {
      {"Sprint", [](BabyRig&, PlayerRig&, test::World& w) { w.Tap("Sprint"); }},
      {"script drop", [](BabyRig& b, PlayerRig&, test::World&) { b.baby->DropTheBaby(); }},
      {"script release", [](BabyRig& b, PlayerRig&, test::World&) { b.baby->ReleaseFromHands(); }},
      {"animation state",
       [](BabyRig& b, PlayerRig& r, test::World&) {
         b.baby->ActivateAnAnimState("StayOnGround");
         r.hub->DeclareDropingObjectEvent();
       }},
      {"chair placement",
       [](BabyRig& b, PlayerRig& r, test::World&) {
         auto& seat = r.AddLoose("Chair").AddComponent<test::FakeChair>();
         b.baby->DeclareBabyOnChair(seat);
         r.hub->DeclareDropingObjectEvent();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::World world;
    PlayerRig rig{world};
    BabyRig baby{world, rig};
    world.Step();
    world.Tap("Jump");
    // One frame after the tap the hub holds the baby, but the second step is still pending, which
    // is the moment each case needs.
    world.Step();

    c.act(baby, rig, world);
    // Runs well past the 0.1 s window, so a second step that was still pending would show up in
    // the checks below.
    world.StepSeconds(0.5);

    EXPECT_FALSE(baby.baby->isPicked);
    EXPECT_NE(baby.baby->transform().parent(), rig.hub->babyPos.get());
    EXPECT_FALSE(rig.hub->isHoldingBaby);
    EXPECT_FALSE(rig.hub->handlingAnItem);
  }
}

TEST_F(BabyCarrying, SprintDropsARagdollThatCriesOnceOnTheFloor) {
  // Registered with 30 s, far more than the test lets pass after the cry starts, so the later
  // IsPlaying check turns false because of the pick-up and not because the sound ran out.
  engine::AudioToolkit::RegisterItem("BabyCry", 30.0f);
  CarryThroughTheHub();
  // Taken after the pick-up, so that the comparison counts only the two that the drop adds.
  const int interstitials = rig.interstitials;

  world.Tap("Sprint");

  EXPECT_EQ(rig.interstitials, interstitials + 2);
  EXPECT_TRUE(HandsEmpty());
  EXPECT_FALSE(baby.baby->isPicked);
  EXPECT_EQ(baby.baby->transform().parent(), nullptr);
  EXPECT_TRUE(baby.baby->babyDetectionCol->enabled());
  EXPECT_EQ(baby.detection->layer, PlayerRig::kInteractableLayer);
  for (engine::Rigidbody* bone : {baby.body, baby.arm}) {
    EXPECT_FALSE(bone->isKinematic);
    EXPECT_TRUE(bone->useGravity);
  }
  EXPECT_EQ(baby.bodyCollider->gameObject().layer, 0);
  EXPECT_FALSE(baby.bodyCollider->isTrigger);
  // The cry waits for the floor: nothing is heard at the moment of the drop.
  EXPECT_EQ(PlayedCount("BabyCry"), 0);

  world.StepSeconds(2.0);
  EXPECT_LT(baby.body->transform().position().y, 0.5f) << "the body fell";
  EXPECT_EQ(PlayedCount("BabyCry"), 1);
  EXPECT_TRUE(engine::AudioToolkit::IsPlaying("BabyCry"));
  EXPECT_EQ(baby.face->GetBlendShapeWeight(0), 70.0f) << "the crying face";
  // A second floor event stands in for another bounce; the baby has cried since its last pick-up
  // and must stay quiet.
  baby.baby->OnBabyInGroundEvent();
  EXPECT_EQ(PlayedCount("BabyCry"), 1) << "one cry until it is picked up";

  baby.PlaceInView();
  // The ragdoll fell on its own, so its body is brought back to the root by hand before the next
  // pick-up.
  baby.body->transform().SetPosition(baby.baby->transform().position());
  CarryThroughTheHub();
  EXPECT_FALSE(engine::AudioToolkit::IsPlaying("BabyCry"));
  world.StepSeconds(1.0);
  EXPECT_EQ(baby.face->GetBlendShapeWeight(0), 0.0f);
  EXPECT_EQ(baby.face->GetBlendShapeWeight(5), 100.0f) << "neutral again";
}

TEST(BabyFloorCry, TheScriptedFloorStepsAreQuiet) {
  struct Case {
    int level;
    int step;
    bool cries;
  };
  // The quiet steps belong to a level, not to a step number: step 7 is quiet on level 1 but cries
  // on level 3. Levels 1 and 4 are also tried one step to the side, at 6 and 5, where the cry
  // returns.
  for (const Case& c : std::vector<Case>{
           {1, 7, false}, {4, 4, false}, {5, 8, false}, {1, 6, true}, {4, 5, true}, {3, 7, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " step " << c.step);
    test::World world;
    PlayerRig rig{world, c.level};
    BabyRig baby{world, rig};
    // Nine blank pairs are enough for the highest step used here, 8.
    auto& level = test::AddLevel(world, c.level, std::vector<game::MilestonePair>(9), baby.baby);
    world.Step();
    engine::AudioToolkit::ClearLog();
    level.levelStepCount = c.step;

    baby.baby->OnBabyInGroundEvent();

    EXPECT_EQ(PlayedCount("BabyCry"), c.cries ? 1 : 0);
  }
}

TEST_F(BabyCarrying, ReleaseEmptiesOnlyTheHandsThatHeldTheBaby) {
  CarryThroughTheHub();
  baby.baby->ReleaseFromHands();
  EXPECT_FALSE(baby.baby->isPicked);
  EXPECT_EQ(baby.baby->transform().parent(), nullptr);
  EXPECT_TRUE(baby.baby->babyDetectionCol->enabled());
  EXPECT_EQ(baby.detection->layer, PlayerRig::kInteractableLayer);
  EXPECT_TRUE(HandsEmpty());

  // From here the hands hold a bat and the baby is already free, so a release or drop of the baby
  // must leave the hub's state and the drop button alone.
  auto& bat = rig.AddLoose("Bat");
  rig.HoldItem(bat, "baseballBat");
  baby.baby->ReleaseFromHands();
  baby.baby->DropTheBaby();
  EXPECT_EQ(rig.hub->heldObject.get(), &bat) << "the player's own item stays held";
  EXPECT_TRUE(rig.hub->handlingAnItem);
  EXPECT_TRUE(rig.dropButton->activeSelf());
}

TEST_F(BabyCarrying, PlacementsAreRecordedAndFreedByTheNextPickUp) {
  // Pairs each prop's own occupancy flag with the baby's matching flag. The props name theirs
  // differently, so a function returns a reference to the right one for both writing and reading.
  struct Place {
    const char* name;
    std::function<bool&()> full;
    std::function<void()> declare;
    bool* flag;
  };
  auto& chair = rig.AddLoose("Chair").AddComponent<test::FakeChair>();
  auto& table = rig.AddLoose("Table").AddComponent<test::FakeChangingTable>();
  auto& bed = rig.AddLoose("Bed").AddComponent<test::FakeBed>();
  auto& oven = rig.AddLoose("Oven").AddComponent<test::FakeOven>();
  auto& sofa = rig.AddLoose("Sofa").AddComponent<test::FakeSofa>();
  game::BabyBoyManager& b = *baby.baby;
  const std::vector<Place> places = {
      {"chair", [&]() -> bool& { return chair.chairIsFull; }, [&] { b.DeclareBabyOnChair(chair); },
       &b.isPutOnChair},
      {"table", [&]() -> bool& { return table.changingDeskIsFull; },
       [&] { b.DeclareBabyOnChangingDesk(table); }, &b.isPutOnChangingDesk},
      {"bed", [&]() -> bool& { return bed.isBabyOnBed; }, [&] { b.DeclareBabyOnLittleBed(bed); },
       &b.isPutOnBabyBed},
      {"oven", [&]() -> bool& { return oven.ovenIsFull; }, [&] { b.DeclareBabyOnOven(oven); },
       &b.isPutOnOven},
      {"sofa", [&]() -> bool& { return sofa.isBabyOnSofa; }, [&] { b.DeclareBabyOnSofa(sofa); },
       &b.isPutOnSofa},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    // Set by hand, so that finding it false afterwards proves that the pick-up freed the place.
    place.full() = true;
    place.declare();
    EXPECT_TRUE(*place.flag);

    // Calls the baby directly, without the hub; the 0.2 s that follow let the second step run.
    b.PickupTheBaby(*rig.hub->babyPos);
    world.StepSeconds(0.2);

    EXPECT_FALSE(*place.flag);
    EXPECT_FALSE(place.full());
    // Lets go again, so that the next place starts with a baby that isn't picked.
    b.DropTheBaby();
  }
  // Only the flags tell whether a place is taken. The links keep naming the last chair or sofa
  // after the baby has left, so a set link doesn't mean that the baby is there.
  EXPECT_EQ(b.babyChairDECScript.get(), &chair) << "the links stay set";
  EXPECT_EQ(b.sofaDECScript.get(), &sofa);
}

TEST_F(BabyCarrying, AnAnimationStateLeavesExactlyOneStateSet) {
  const std::vector<std::string> states = {"SitOnTable", "LayOnChangeDesk", "StayOnGround",
                                           "LayOnBed", "theTPose"};
  baby.baby->ActivateAnAnimState("LayOnBed");
  // Reads all five names, since a state left over from before would be as wrong as a missing one.
  for (const std::string& state : states) {
    EXPECT_EQ(baby.animator->GetBool(state), state == "LayOnBed") << state;
  }
  EXPECT_TRUE(baby.bodyCollider->isTrigger) << "the still mode";
  EXPECT_TRUE(baby.arm->isKinematic);

  // An unknown name must change nothing: it logs an error and the state set before stays on.
  // Clearing the log first ties the message to this call.
  engine::Log::Clear();
  baby.baby->ActivateAnAnimState("Dance");
  EXPECT_TRUE(engine::Log::Contains("Error! The List doesn't contain this state bool name!"));
  EXPECT_TRUE(baby.animator->GetBool("LayOnBed"));
}

TEST(BabyPickUpProgress, ReportsThePairsOfTheLevel) {
  struct Case {
    int level;
    std::vector<game::MilestonePair> steps;
    int stepAfter;
  };
  // Level 4 reports (2, 2) and then (6, 0): both complete when they follow each other.
  for (const Case& c : std::vector<Case>{{1, {{2, 3}}, 2},
                                         {4, {{2, 2}, {6, 0}}, 3},
                                         {4, {{6, 0}, {2, 2}}, 2},
                                         {2, {{2, 3}}, 1}}) {
    SCOPED_TRACE(c.level);
    test::World world;
    PlayerRig rig{world, c.level};
    BabyRig baby{world, rig};
    auto& level = test::AddLevel(world, c.level, c.steps, baby.baby);
    world.Step();

    world.Tap("Jump");
    world.StepSeconds(0.2);

    EXPECT_EQ(level.levelStepCount, c.stepAfter);
  }
}

}  // namespace
