/*
 * Checks when trigger volumes tell their objects about others coming in and going out. The tests
 * place boxes around a recording zone at the origin, change a transform or a state, step the world
 * and compare the logged strings. Moving a transform sends nothing by itself: contacts are worked
 * out in the following step, so expectations come after one. The cases cover which pairs count,
 * who is told, and the ways in which a contact can end.
 */
#include "physics_scene.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"

namespace test {
namespace {

using engine::Vector3;
using Events = std::vector<std::string>;

class PhysicsTriggers : public PhysicsScene {
 protected:
  // A trigger volume with a recorder, centred at the origin.
  ContactRecorder& Zone(const char* name = "Zone") {
    // The zone spans -1 to 1 on each axis. A unit box at x = 0.5 covers 0 to 1 and overlaps it,
    // while one at x = 5 starts at 4.5 and is clear.
    engine::GameObject& go = Box(name, {0, 0, 0}, Vector3(2.0f));
    go.GetComponent<engine::BoxCollider>()->isTrigger = true;
    return go.AddComponent<ContactRecorder>();
  }
};

TEST_F(PhysicsTriggers, KinematicBodyEntersAndLeavesAtTheNextStep) {
  ContactRecorder& zone = Zone();
  engine::GameObject& mover = Box("Mover", {5, 0, 0});
  Body(mover, true);
  ContactRecorder& moverLog = mover.AddComponent<ContactRecorder>();
  // This step settles the starting state with the two boxes apart, so a later enter can come only
  // from the move.
  world.Step();
  EXPECT_TRUE(zone.events.empty());

  mover.transform().SetPosition({0.5f, 0, 0});  // a teleport
  EXPECT_TRUE(zone.events.empty());
  world.Step();
  EXPECT_EQ(zone.events, Events{"enter Mover"});
  EXPECT_EQ(moverLog.events, Events{"enter Zone"});

  world.Step(5);  // staying inside sends nothing more
  mover.transform().SetPosition({5, 0, 0});
  world.Step();
  EXPECT_EQ(zone.events, (Events{"enter Mover", "exit Mover"}));
  EXPECT_EQ(moverLog.events, (Events{"enter Zone", "exit Zone"}));
}

TEST_F(PhysicsTriggers, KinematicTriggerMovedByATween) {
  Box("Wall", {0, 0, 0});  // static, no body: the trigger's body makes the pair
  engine::GameObject& sensor = Box("Sensor", {6, 0, 0});
  sensor.GetComponent<engine::BoxCollider>()->isTrigger = true;
  Body(sensor, true);
  ContactRecorder& log = sensor.AddComponent<ContactRecorder>();
  // The sensor slides from x = 6 to 0 in half a second and meets the unit wall once x drops below
  // 1. Stepping a full second leaves time at rest inside, which must not add a second enter.
  engine::tweens::Move(sensor.transform(), {0, 0, 0}, 0.5f);
  world.StepSeconds(1.0);
  EXPECT_EQ(log.events, Events{"enter Wall"});
}

TEST_F(PhysicsTriggers, PairsWithoutABodyOnEitherSideSendNothing) {
  ContactRecorder& zone = Zone();
  // The crate covers x from 0 to 1, well inside the zone, so the silence comes from the lack of a
  // body and not from distance.
  Box("Crate", {0.5f, 0, 0});
  world.Step(3);
  EXPECT_TRUE(zone.events.empty());
}

TEST_F(PhysicsTriggers, ReachesTheBodyObjectOfAChildCollider) {
  ContactRecorder& zone = Zone();
  engine::GameObject& baby = world.Create("Baby");
  baby.transform().SetPosition({5, 0, 0});
  Body(baby, true);
  ContactRecorder& babyLog = baby.AddComponent<ContactRecorder>();
  engine::GameObject& limb = Box("Limb", {5, 0, 0});
  // Parenting keeps the limb's world position, which makes its local offset zero. Moving the
  // parent to the origin therefore carries the limb's collider into the zone.
  limb.transform().SetParent(&baby.transform());
  ContactRecorder& limbLog = limb.AddComponent<ContactRecorder>();
  world.Step();

  baby.transform().SetPosition({0, 0, 0});
  world.Step();
  // The zone is told the name of the object holding the collider, not the one holding the body. On
  // the moving side both the collider's object and the body's object hear about the zone.
  EXPECT_EQ(zone.events, Events{"enter Limb"});
  EXPECT_EQ(babyLog.events, Events{"enter Zone"});
  EXPECT_EQ(limbLog.events, Events{"enter Zone"});
}

TEST_F(PhysicsTriggers, DynamicBodyFallsIntoAFloorTrigger) {
  engine::GameObject& floor = Floor();
  floor.tag = "Floor";
  floor.GetComponent<engine::BoxCollider>()->isTrigger = true;
  // Its top is at -1.5 + 0.5 = -1, the underside of the floor trigger. The falling box comes to
  // rest inside the trigger, after entering it from above.
  Box("Ground", {0, -1.5f, 0}, {40, 1, 40});  // stops the fall below the trigger
  engine::GameObject& baby = Box("Baby", {0, 2, 0}, Vector3(0.4f));
  Body(baby, false);
  ContactRecorder& log = baby.AddComponent<ContactRecorder>();
  world.StepSeconds(1.5);
  ASSERT_FALSE(log.events.empty());
  // Landing on the solid ground may log a hit later, so just the first event is compared.
  EXPECT_EQ(log.events.front(), "enter Floor");
}

TEST_F(PhysicsTriggers, ControllerCountsAsABody) {
  Floor();
  ContactRecorder& zone = Zone();
  engine::CharacterController& player = Player({0, 5, 0});
  world.Step();
  EXPECT_TRUE(zone.events.empty());
  // The 2 m controller started at y = 5, clear of the zone's top at 1. Now it spans -0.5 to 1.5
  // and overlaps, and it is reported although no Rigidbody was added.
  player.transform().SetPosition({0, -0.5f, 0});  // a seat, or a scripted move
  world.Step();
  EXPECT_EQ(zone.events, Events{"enter Player"});
}

TEST_F(PhysicsTriggers, IgnoredLayersSendNothing) {
  ContactRecorder& zone = Zone();
  zone.gameObject().layer = 3;
  engine::Physics::IgnoreLayerCollision(3, 4);
  engine::GameObject& mover = Box("Mover", {0.5f, 0, 0}, Vector3(1.0f), 4);
  // With a kinematic body inside the zone this pair would normally report an enter, so the ignored
  // layers are what keeps it silent.
  Body(mover, true);
  world.Step(2);
  EXPECT_TRUE(zone.events.empty());
  // Set as (3, 4) and read as (4, 3): the order of the layers does not matter.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(4, 3));
}

enum class Leave { Hide, HideParent, DisableCollider, Destroy };

class PhysicsTriggerLeaving : public PhysicsTriggers,
                              public ::testing::WithParamInterface<Leave> {};

TEST_P(PhysicsTriggerLeaving, SendsExitToTheOtherSide) {
  ContactRecorder& zone = Zone();
  engine::GameObject& holder = world.Create("Holder");
  engine::GameObject& mover = Box("Mover", {0.5f, 0, 0});
  // The holder has no collider of its own. It is there so that hiding a parent can take the mover
  // out of the contact indirectly.
  mover.transform().SetParent(&holder.transform());
  Body(mover, true);
  world.Step();
  ASSERT_EQ(zone.events, Events{"enter Mover"});

  switch (GetParam()) {
    case Leave::Hide:
      mover.SetActive(false);
      break;
    case Leave::HideParent:
      holder.SetActive(false);
      break;
    case Leave::DisableCollider:
      mover.GetComponent<engine::BoxCollider>()->SetEnabled(false);
      break;
    case Leave::Destroy:
      // The zone's recorder reads the other object's name during the exit call, so a destroyed
      // mover must still be readable when the exit is delivered.
      engine::Destroy(mover);
      break;
  }
  // The second step would expose an exit that is sent twice.
  world.Step(2);
  EXPECT_EQ(zone.events, (Events{"enter Mover", "exit Mover"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsTriggerLeaving,
                         ::testing::Values(Leave::Hide, Leave::HideParent, Leave::DisableCollider,
                                           Leave::Destroy));

TEST_F(PhysicsTriggers, NothingMovesAtTimeScaleZero) {
  ContactRecorder& zone = Zone();
  engine::GameObject& mover = Box("Mover", {5, 0, 0});
  Body(mover, true);
  engine::GameObject& crate = Box("Crate", {10, 5, 0});
  Body(crate, false);
  world.Step();
  const float crateY = crate.transform().position().y;
  // The crate has already begun to fall, so an unchanged height after ten steps shows that
  // simulation stands still. The mover's teleport is not lost: the first step after the scale
  // returns to 1 finds it inside the zone.
  engine::Time::timeScale = 0.0f;
  mover.transform().SetPosition({0, 0, 0});
  world.Step(10);
  EXPECT_TRUE(zone.events.empty());
  EXPECT_EQ(crate.transform().position().y, crateY);
  engine::Time::timeScale = 1.0f;
  world.Step();
  EXPECT_EQ(zone.events, Events{"enter Mover"});
}

}  // namespace
}  // namespace test
