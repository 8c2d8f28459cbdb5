/*
 * Checks the carried tools: extinguisher, baseball bat and magic wand. Tools() holds a row for
 * each, and the first two tests run those rows through the hub, with Jump to pick and Sprint to
 * drop, and look at the parent, layer, hold pose and the level's step. The swing tests call the
 * tools directly with a plain hand object and follow the pose through time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/magic_orb_managing.h"
#include "gameplay/support/baby_rig.h"
#include "gameplay/support/prop_checks.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using game::MilestonePair;
using test::PlayerRig;

// A tool on a rack (a kinematic body) in the ray of the hub.
template <class T>
T& AddTool(test::World& world, PlayerRig& rig, const char* name) {
  auto& object = world.Create(name);
  // Inactive while its parts are added, so the tool first becomes active with the collider and the
  // kinematic body already beside it.
  object.SetActive(false);
  object.layer = PlayerRig::kInteractableLayer;
  object.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.1f);
  object.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& tool = object.AddComponent<T>();
  object.SetActive(true);
  test::PlaceInView(rig, object);
  return tool;
}

// The two functions take the rig as an argument because each run builds its own world. The kind is
// the name the hub records on a pick, and hold is the pose relative to the hold point.
struct Tool {
  const char* name;
  std::function<game::CarriedProp&(test::World&, PlayerRig&)> add;
  std::function<engine::Transform&(PlayerRig&)> holdPoint;
  std::string kind;
  game::HoldPose hold;
};

const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"extinguisher",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         return AddTool<game::ExtinguisherManaging>(w, r, "Extinguisher");
       },
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->extinguisherPos; },
       "extinguishero",
       {{0.02f, -0.29f, 0.0f}, {5.0f, -16.0f, 0.0f}}},
      {"baseball bat",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         return AddTool<game::BaseballBatManaging>(w, r, "Bat");
       },
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->baseballBatPos; },
       "baseballBat",
       {{0.06f, -0.09f, 0.03f}, {-70.0f, 26.0f, -56.0f}}},
      {"magic wand",
       [](test::World& w, PlayerRig& r) -> game::CarriedProp& {
         return AddTool<game::MagicOrbManaging>(w, r, "Wand");
       },
       // The wand shares the bottle's hold point.
       [](PlayerRig& r) -> engine::Transform& { return *r.hub->milkBottlePos; },
       "magicOrbWand",
       {{0.15f, 0.2f, -0.16f}, {-0.2f, -4.9f, 36.1f}}},
  };
  return tools;
}

// Compares local values, so the answer means something while the tool hangs from its hold point;
// without a parent the same numbers would be a place in the world. Angles are compared as
// rotations, not number by number.
bool AtPose(const engine::Transform& t, const game::HoldPose& pose) {
  return test::Near(t.localPosition(), pose.position) &&
         test::SameRotation(t.localRotation(), engine::Euler(pose.rotation));
}

TEST(Weapons, TheHubPicksHoldsAndDropsEachTool) {
  for (const Tool& tool : Tools()) {
    SCOPED_TRACE(tool.name);
    test::World world;
    PlayerRig rig{world, 2};
    game::CarriedProp& prop = tool.add(world, rig);
    auto* body = prop.GetComponent<engine::Rigidbody>();
    world.Step();
    engine::AudioToolkit::ClearLog();

    world.Tap("Jump");
    EXPECT_EQ(rig.hub->lastHandledItemName, tool.kind);
    EXPECT_EQ(rig.hub->heldObject.get(), &prop.gameObject());
    EXPECT_EQ(prop.transform().parent(), &tool.holdPoint(rig));
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(prop.gameObject().layer, 12);
    EXPECT_EQ(test::PlayedCount("PickingItem"), 1);
    EXPECT_FALSE(AtPose(prop.transform(), tool.hold)) << "the pose comes in over 0.15 s";
    world.StepSeconds(0.15);
    EXPECT_TRUE(AtPose(prop.transform(), tool.hold));

    world.Tap("Sprint");
    EXPECT_EQ(prop.transform().parent(), nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(prop.gameObject().layer, PlayerRig::kInteractableLayer);
    EXPECT_FALSE(rig.hub->handlingAnItem);
    EXPECT_FALSE(rig.hub->heldObject);
    EXPECT_FALSE(rig.dropButton->activeSelf());

    world.StepSeconds(2.0);
    // The floor's top is at height 0 and the tool's box is 0.1 m on a side, so at rest its centre
    // is about 0.05 m up, well under 0.3.
    EXPECT_LT(prop.transform().position().y, 0.3f) << "it falls to the floor";
  }
}

TEST(Weapons, PicksReportTheirLevelsPairOncePerPick) {
  struct Case {
    const char* tool;
    int level;
    MilestonePair pair;
    bool reported;
  };
  // A row marked false awaits a pair that some tool does report in another row, such as {3, 0},
  // which the extinguisher sends on level 6 but not on level 3. The step count then has to stay at
  // 1.
  const Case cases[] = {
      {"extinguisher", 6, {3, 0}, true}, {"extinguisher", 3, {3, 0}, false},
      {"baseball bat", 3, {3, 0}, true}, {"baseball bat", 5, {2, 0}, true},
      {"baseball bat", 6, {6, 1}, true}, {"baseball bat", 2, {3, 0}, false},
      {"magic wand", 6, {5, 0}, true},   {"magic wand", 5, {2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " on level " << c.level);
    test::World world;
    PlayerRig rig{world, c.level};
    // Twice the same pair: a second report of one pick would reach step 3.
    auto& level = test::AddLevel(world, c.level, {c.pair, c.pair});
    // The level manager registers after the next frame, which therefore has to pass before a pick
    // can report to it.
    world.Step();
    // A case must use a name from Tools(), since the result is dereferenced directly. The
    // std::string makes the comparison one of text, not of pointers.
    const Tool& tool = *std::find_if(Tools().begin(), Tools().end(),
                                     [&](const Tool& t) { return t.name == std::string(c.tool); });
    tool.add(world, rig);

    world.Tap("Jump");

    // Without a pick the step would also stay at 1 and the rows marked false would pass, so the
    // pick itself is asserted first.
    ASSERT_EQ(rig.hub->lastHandledItemName, tool.kind);
    EXPECT_EQ(level.levelStepCount, c.reported ? 2 : 1);
  }
}

// The bat and the wand: 0.2 s out, a hair still, 0.2 s back.
TEST(Weapons, ASwingIsBackInItsHoldPoseAfterTheHit) {
  // The picks and slaps have different names in the two classes, so each row casts down to its own
  // type. The cast is valid because the row's add function created the object as that type.
  struct Swinger {
    const char* name;
    std::function<game::SwingingProp&(engine::GameObject&)> add;
    std::function<void(game::SwingingProp&, engine::Transform&)> pick;
    std::function<void(game::SwingingProp&)> slap;
    game::HoldPose hold;
    game::HoldPose swing;
  };
  const Swinger swingers[] = {
      {"baseball bat",
       [](engine::GameObject& o) -> game::SwingingProp& {
         return o.AddComponent<game::BaseballBatManaging>();
       },
       [](game::SwingingProp& t, engine::Transform& h) {
         static_cast<game::BaseballBatManaging&>(t).PickTheBaseBallBat(h);
       },
       [](game::SwingingProp& t) {
         static_cast<game::BaseballBatManaging&>(t).SlapWithBaseballBat();
       },
       {{0.06f, -0.09f, 0.03f}, {-70.0f, 26.0f, -56.0f}},
       {{0.06f, -0.15f, 0.04f}, {6.15f, -30.15f, -16.5f}}},
      {"magic wand",
       [](engine::GameObject& o) -> game::SwingingProp& {
         return o.AddComponent<game::MagicOrbManaging>();
       },
       [](game::SwingingProp& t, engine::Transform& h) {
         static_cast<game::MagicOrbManaging&>(t).PickTheMagicWand(h);
       },
       [](game::SwingingProp& t) { static_cast<game::MagicOrbManaging&>(t).SlapWithMagicOrb(); },
       {{0.15f, 0.2f, -0.16f}, {-0.2f, -4.9f, 36.1f}},
       {{0.05f, 0.17f, -0.2f}, {57.8f, 21.32f, 64.63f}}},
  };
  for (const Swinger& s : swingers) {
    SCOPED_TRACE(s.name);
    test::World world;
    auto& hand = world.Create("Hand").transform();
    auto& object = world.Create("Tool");
    object.AddComponent<engine::Rigidbody>();
    game::SwingingProp& tool = s.add(object);
    s.pick(tool, hand);
    world.StepSeconds(0.2);

    s.slap(tool);
    world.StepSeconds(0.2);
    EXPECT_TRUE(AtPose(tool.transform(), s.swing));
    // At 0.30 s the tool is on its way back and at neither pose. The next two readings, at 0.30 +
    // 0.08 = 0.38 s and 0.38 + 0.04 = 0.42 s, enclose the moment when it gets home.
    world.StepSeconds(0.1);
    EXPECT_FALSE(AtPose(tool.transform(), s.swing));
    EXPECT_FALSE(AtPose(tool.transform(), s.hold));
    world.StepSeconds(0.08);
    EXPECT_FALSE(AtPose(tool.transform(), s.hold)) << "0.38 s after the hit";
    world.StepSeconds(0.04);
    EXPECT_TRUE(AtPose(tool.transform(), s.hold)) << "0.42 s after the hit";

    // A second swing during the first leaves both to run out, home again.
    s.slap(tool);
    world.StepSeconds(0.1);
    s.slap(tool);
    // The second swing starts 0.1 s into the first and lasts about 0.4 s, so 0.6 s leaves time for
    // both to end.
    world.StepSeconds(0.6);
    EXPECT_TRUE(AtPose(tool.transform(), s.hold));
  }
}

// Dropped mid-swing, the bat is not pulled back to its hold pose, which is a
// local pose that would now be read in the world (here under the floor).
TEST(Weapons, ABatDroppedMidSwingFallsWhereItWasLetGo) {
  test::World world;
  PlayerRig rig{world};
  auto& hand = world.Create("Hand").transform();
  hand.SetPosition({3.0f, 1.5f, 3.0f});
  auto& object = world.Create("Bat");
  object.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.1f);
  object.AddComponent<engine::Rigidbody>();
  auto& bat = object.AddComponent<game::BaseballBatManaging>();
  bat.PickTheBaseBallBat(hand);
  world.StepSeconds(0.2);

  bat.SlapWithBaseballBat();
  world.StepSeconds(0.1);
  bat.DropTheBaseBat();
  world.StepSeconds(1.0);

  const engine::Vector3 at = bat.transform().position();
  // The hand is at x = 3 without rotation and the hold offset is 0.06, which gives 3.06. A hold
  // pose applied in the world would put the bat near x = 0.06 at height -0.09, so these checks
  // would fail.
  EXPECT_NEAR(at.x, 3.06f, 0.2f);
  EXPECT_NEAR(at.z, 3.0f, 0.2f);
  EXPECT_GT(at.y, 0.0f);
}

TEST(Weapons, TheExtinguisherSprays) {
  test::World world;
  auto& object = world.Create("Extinguisher");
  auto& extinguisher = object.AddComponent<game::ExtinguisherManaging>();
  auto& spray = world.Create("Spray", &object.transform()).AddComponent<engine::ParticleSystem>();
  extinguisher.icedWaterThrowVFX = &spray;

  // No frame is stepped between the switch and the check, so the effect has to start and stop
  // within the calls.
  extinguisher.ControlIceThrowVFX(true);
  EXPECT_TRUE(spray.isPlaying());
  extinguisher.ControlIceThrowVFX(false);
  EXPECT_FALSE(spray.isPlaying());
}

}  // namespace
