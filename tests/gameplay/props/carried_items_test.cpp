/*
 * These tests pick up, hold and drop a bottle, a diaper and a bear toy, then check the prop, the
 * hub and the level for the effects. A simulated "Jump" makes the hub pick what its ray hits and
 * "Sprint" makes it drop, while other tests call the props' own pick and drop methods as a script
 * would. AddItem builds a prop in the ray, and the table from Items() lets one test body run for
 * the three kinds. Each test or loop pass makes a fresh world first, because the rig, the level
 * and the props are built in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/props/bear_toy_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/support/baby_rig.h"
#include "gameplay/support/prop_level.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/physics/box_collider.h"

namespace {

using game::MilestonePair;
using test::PlayerRig;

// An item on a shelf (a kinematic body) in the ray of the hub.
template <class T>
T& AddItem(test::World& world, PlayerRig& rig, const char* name) {
  // The object is switched off while its layer, collider, body and script are added, so it becomes
  // active once, with everything in place.
  auto& object = world.Create(name);
  object.SetActive(false);
  object.layer = PlayerRig::kInteractableLayer;
  object.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.1f);
  object.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& item = object.AddComponent<T>();
  object.SetActive(true);
  test::PlaceInView(rig, object);
  return item;
}

// What differs between the kinds. The callbacks take the world and rig as arguments because the
// table outlives each test's world.
struct Item {
  const char* name;
  // The lambdas spell out their reference return types, since a deduced type would drop the
  // reference.
  std::function<game::CarriedProp&(test::World&, PlayerRig&)> add;
  std::function<engine::Transform&(PlayerRig&)> holdPoint;
  std::string kind;
  engine::Vector3 holdPosition;
  // True when the drop itself clears the parent, false when the item stays parented until it
  // lands.
  bool releasedAtOnce;
};

const std::vector<Item>& Items() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Item> items = {
      {"bottle",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         return AddItem<game::MilkBottleManaging>(w, r, "Bottle");
       },
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->milkBottlePos; },
       "milkBottle",
       {-0.035f, 0.18f, -0.395f},
       false},
      {"diaper",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         auto& diaper = AddItem<game::DiaperManaging>(w, r, "Diaper");
         diaper.supportScript = &r.AddLoose("Support").AddComponent<test::FakeDiaperSupport>();
         return diaper;
       },
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->diaperPos; },
       "babyDiaper",
       {0.0f, 0.105f, -0.195f},
       false},
      {"bear toy",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         return AddItem<game::BearToyManaging>(w, r, "Bear");
       },
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->bearToyPos; },
       "bearToy",
       {-0.12f, 0.0f, 0.12f},
       true},
  };
  return items;
}

TEST(CarriedItems, PickHoldDropAndLand) {
  for (const Item& item : Items()) {
    SCOPED_TRACE(item.name);
    test::World world;
    PlayerRig rig{world, 3};
    game::CarriedProp& prop = item.add(world, rig);
    auto* body = prop.GetComponent<engine::Rigidbody>();
    world.Step();
    // The log is not tied to one world, so it is cleared for each item. The single "PickingItem"
    // expected below must come from this pick.
    engine::AudioToolkit::ClearLog();

    world.Tap("Jump");
    EXPECT_EQ(rig.hub->lastHandledItemName, item.kind);
    EXPECT_EQ(prop.transform().parent(), &item.holdPoint(rig));
    EXPECT_TRUE(prop.isPicked);
    EXPECT_TRUE(body->isKinematic);
    // A held item sits on layer 12, and the drop has to put it back on kInteractableLayer.
    EXPECT_EQ(prop.gameObject().layer, 12);
    EXPECT_EQ(test::PlayedCount("PickingItem"), 1);
    // The diaper tweens again at every physics step, so it closes in more slowly.
    world.StepSeconds(1.0);
    const engine::Vector3 pose = prop.transform().localPosition();
    // The length of the difference is compared, so 2e-3 limits the whole distance and not each
    // axis.
    EXPECT_NEAR(glm::length(pose - item.holdPosition), 0.0f, 2e-3f);

    world.Tap("Sprint");
    EXPECT_FALSE(prop.isPicked);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(prop.gameObject().layer, PlayerRig::kInteractableLayer);
    EXPECT_FALSE(rig.hub->handlingAnItem);
    EXPECT_FALSE(rig.hub->heldObject);
    EXPECT_EQ(prop.transform().parent() == nullptr, item.releasedAtOnce)
        << "the bottle and the diaper fall with the hand until they land";

    // Three seconds give the item time to fall. By then each kind must be unparented and lie below
    // 0.3.
    world.StepSeconds(3.0);
    EXPECT_EQ(prop.transform().parent(), nullptr);
    EXPECT_LT(prop.transform().position().y, 0.3f);
  }
}

// A script's drop of a thing the player does not hold leaves the hands alone.
TEST(CarriedItems, AScriptDropKeepsThePlayersItemHeld) {
  test::World world;
  PlayerRig rig{world};
  auto& bear = AddItem<game::BearToyManaging>(world, rig, "Bear");
  auto& bottle = AddItem<game::MilkBottleManaging>(world, rig, "Bottle");
  auto& diaper = AddItem<game::DiaperManaging>(world, rig, "Diaper");
  test::BabyRig baby{world, rig};
  for (engine::GameObject* other : {&bottle.gameObject(), &diaper.gameObject()}) {
    // AddItem put the three props in the same ray, so these two must leave it for "Jump" to reach
    // the bear.
    test::PlaceAway(*other);
  }
  baby.PlaceAway();
  world.Step();
  world.Tap("Jump");
  // The script drops below prove nothing unless the bear is the held object, so the test stops
  // here otherwise.
  ASSERT_EQ(rig.hub->heldObject.get(), &bear.gameObject());

  bottle.DropTheBottle();
  diaper.DropTheDiaper();
  baby.baby->DropTheBaby();

  EXPECT_EQ(rig.hub->heldObject.get(), &bear.gameObject());
  EXPECT_TRUE(rig.hub->handlingAnItem);
  EXPECT_EQ(rig.hub->lastHandledItemName, "bearToy");
  EXPECT_TRUE(rig.dropButton->activeSelf());
  // The player can still drop the bear, which shows that the script drops left the hub's own state
  // usable.
  world.Tap("Sprint");
  EXPECT_FALSE(bear.isPicked);
  EXPECT_FALSE(rig.hub->handlingAnItem);
}

TEST(CarriedItems, PicksReportTheirLevelsPairs) {
  struct Case {
    const char* item;
    int level;
    std::vector<MilestonePair> steps;
    // The numbers fit a counter that starts at 1 and gains one per accepted pair: the bottle on
    // level 4 has two pairs and ends at 3, while on level 3 its pair is not reported and the
    // counter stays at 1.
    int stepAfter;
  };
  const std::vector<Case> cases = {
      {"bottle", 1, {{1, 0}}, 2},         {"bottle", 2, {{0, 0}}, 2},
      {"bottle", 3, {{1, 0}}, 1},         {"bottle", 4, {{0, 0}, {3, 0}}, 3},
      {"bottle", 5, {{1, 2}, {3, 0}}, 3}, {"bottle", 6, {{2, 0}}, 2},
      {"diaper", 1, {{2, 1}}, 2},         {"diaper", 2, {{1, 2}}, 2},
      {"diaper", 5, {{4, 1}}, 2},         {"diaper", 4, {{2, 1}}, 1},
      {"bear toy", 3, {{3, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " on level " << c.level);
    test::World world;
    PlayerRig rig{world, c.level};
    auto& level = test::AddLevel(world, c.level, c.steps);
    auto& support = rig.AddLoose("Support").AddComponent<test::FakeDiaperSupport>();
    // The pick methods take the hold point as an argument, so the bottle's point serves for each
    // item here.
    auto& holdPoint = *rig.hub->milkBottlePos;
    world.Step();
    // As a std::string the name is compared by its text; two const char pointers would be compared
    // by address.
    const std::string item = c.item;
    if (item == "bottle") {
      AddItem<game::MilkBottleManaging>(world, rig, "Bottle").PickTheBottle(holdPoint);
    } else if (item == "diaper") {
      auto& diaper = AddItem<game::DiaperManaging>(world, rig, "Diaper");
      diaper.supportScript = &support;
      EXPECT_TRUE(diaper.PickTheDiaper(holdPoint));
      EXPECT_FALSE(support.isDiaperON);
      EXPECT_EQ(support.gameObject().layer == PlayerRig::kInteractableLayer, c.level == 1)
          << "only on level 1 can it go back";
    } else {
      EXPECT_TRUE(AddItem<game::BearToyManaging>(world, rig, "Bear").PickUpTheBear(holdPoint));
    }
    EXPECT_EQ(level.levelStepCount, c.stepAfter);
  }
}

TEST(CarriedItems, LevelsTakeOverSomePicksAndTheItemStaysPut) {
  struct Case {
    const char* item;
    int level;
    int step;
    const char* event;
    bool handsEmptied;  // level 6 keeps the bottle held until its sequence ends
  };
  const Case cases[] = {
      {"bottle", 6, 9, "Level.TriggerSpecialEventsFive", false},
      {"bottle", 5, 2, "Level.TriggerSpecialStuffOne", true},
      {"diaper", 2, 5, "Level.TriggerLevelTwoSpecialTwo", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " on level " << c.level);
    test::World world;
    test::PropScene scene(world, c.level);
    // The pair {9, 9} appears nowhere in the pick table above, so an ordinary pick report should
    // not match it.
    scene.level->AwaitAtStep(c.step, {{9, 9}});
    auto& hub = *scene.rig.hub;
    const std::string item = c.item;
    game::CarriedProp* prop = nullptr;
    if (item == "bottle") {
      auto& bottle = AddItem<game::MilkBottleManaging>(world, scene.rig, "Bottle");
      prop = &bottle;
      world.Tap("Jump");
    } else {
      auto& diaper = AddItem<game::DiaperManaging>(world, scene.rig, "Diaper");
      diaper.supportScript = &scene.rig.AddLoose("Support").AddComponent<test::FakeDiaperSupport>();
      prop = &diaper;
      world.Tap("Jump");
    }
    // The whole call list is compared, so a second event would fail the test too.
    EXPECT_EQ(test::PropCalls(), std::vector<std::string>{c.event});
    EXPECT_FALSE(prop->isPicked);
    EXPECT_EQ(prop->transform().parent(), nullptr);
    // On level 6 the hub still counts as handling an item although the prop's isPicked is false.
    EXPECT_EQ(hub.handlingAnItem, !c.handsEmptied);
  }
}

TEST(CarriedItems, TheDiaperStaysInTheHand) {
  test::World world;
  PlayerRig rig{world};
  auto& diaper = AddItem<game::DiaperManaging>(world, rig, "Diaper");
  world.Step();
  world.Tap("Jump");
  world.StepSeconds(0.3);

  // Moves the held diaper off its hold position. The tween repeated at physics steps must bring it
  // back within a second.
  diaper.transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
  world.StepSeconds(1.0);

  EXPECT_NEAR(glm::length(diaper.transform().localPosition() - diaper.diaperHoldPosition), 0.0f,
              2e-3f);
}

TEST(CarriedItems, TheBearToyBurnsInItsFirstMaterial) {
  test::World world;
  PlayerRig rig{world};
  auto& object = world.Create("Bear");
  auto& mesh = object.AddComponent<engine::MeshRenderer>();
  // Two materials are needed to tell a swap of the first slot from a swap of the whole list.
  mesh.SetMaterials({{"fur", {}, {}}, {"eyes", {}, {}}});
  auto& bear = object.AddComponent<game::BearToyManaging>();
  bear.toastedMat = {"toasted", {}, {}};

  bear.ChangeToToastedMat();

  ASSERT_EQ(mesh.materials.size(), 2u);
  EXPECT_EQ(mesh.materials[0].name, "toasted");
  EXPECT_EQ(mesh.materials[1].name, "eyes");
}

}  // namespace
