/*
 * Takes one baby through feeding, changing, picking up and dropping with button taps, and checks
 * the hub's prompt, the last handled item and the baby's flags after each stage. The stages share
 * one world and build on each other: the feed starts the farting that the diaper stage ends, and
 * only then does the prompt offer the pick-up.
 */
#include <gtest/gtest.h>

#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/support/baby_rig.h"
#include "platform/physics/box_collider.h"

namespace {

using test::PlayerRig;

engine::GameObject& Item(test::World& world, const char* name) {
  auto& object = world.Create(name);
  object.layer = PlayerRig::kInteractableLayer;
  object.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.1f);
  // Kinematic, so gravity can't carry the item off before the test moves it into view.
  object.AddComponent<engine::Rigidbody>().isKinematic = true;
  test::PlaceAway(object);
  return object;
}

// The whole care of one baby through the hub's buttons, on level 4, where a
// fed baby farts and no step holds the change back.
TEST(BabyCareFlow, PickFeedChangeAndDropThroughTheButtons) {
  test::World world;
  PlayerRig rig{world, 4};
  test::BabyRig baby{world, rig};
  auto& bottle = Item(world, "Bottle");
  bottle.AddComponent<game::MilkBottleManaging>();
  auto& diaperObject = Item(world, "Diaper");
  auto& diaper = diaperObject.AddComponent<game::DiaperManaging>();
  diaper.supportScript = &rig.AddLoose("Support").AddComponent<test::FakeDiaperSupport>();
  // A Ref turns false once its object is destroyed, so the test can still ask about the bottle and
  // the diaper after they are used up, when the plain references would dangle.
  const engine::Ref<engine::GameObject> bottleRef = &bottle;
  const engine::Ref<engine::GameObject> diaperRef = &diaperObject;
  baby.baby->isHungry = true;
  world.Step();

  // With the baby out of view the tap goes to the bottle; the same swap comes before the diaper is
  // picked up.
  baby.PlaceAway();
  test::PlaceInView(rig, bottle);
  world.Tap("Jump");
  EXPECT_EQ(rig.hub->lastHandledItemName, "milkBottle");

  baby.PlaceInView();
  world.Step();
  EXPECT_EQ(rig.prompt->text, "Feed the Baby");
  world.Tap("Jump");
  world.Step();
  EXPECT_FALSE(bottleRef);
  EXPECT_FALSE(baby.baby->isHungry);
  EXPECT_TRUE(baby.baby->isFarting);
  EXPECT_FALSE(rig.hub->handlingAnItem);

  baby.PlaceAway();
  test::PlaceInView(rig, diaperObject);
  world.Tap("Jump");
  EXPECT_EQ(rig.hub->lastHandledItemName, "babyDiaper");

  baby.PlaceInView();
  world.Step();
  EXPECT_EQ(rig.prompt->text, "Change The Baby");
  world.Tap("Jump");
  world.Step();
  EXPECT_FALSE(diaperRef);
  EXPECT_FALSE(baby.baby->isFarting);
  EXPECT_FALSE(rig.hub->handlingAnItem);

  EXPECT_EQ(rig.prompt->text, "Pickup the Baby");
  world.Tap("Jump");
  // The pick-up ends in a second step after the tap, so isPicked is read only after this wait.
  world.StepSeconds(0.2);
  EXPECT_TRUE(baby.baby->isPicked);
  EXPECT_TRUE(rig.hub->isHoldingBaby);

  world.Tap("Sprint");
  EXPECT_FALSE(baby.baby->isPicked);
  EXPECT_FALSE(rig.hub->isHoldingBaby);
  EXPECT_FALSE(rig.hub->handlingAnItem);
  EXPECT_FALSE(baby.body->isKinematic);
}

}  // namespace
