/*
 * Builds the whole house once per test and drives its player through real physics frames. A small
 * behaviour attached to the player supplies the movement and records the trigger volumes it
 * enters, so the tests can place the player, walk it, or aim its eye. The checks cover the
 * starting pose, the climb up the stairs, the reach of the interaction ray and the space the doors
 * swing through, using the object handles the builder returned.
 */
#include "scenes/house.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/media/camera.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Moves the controller the way the player component does, once per frame.
class Walker : public engine::Behaviour {
 public:
  Vector3 speed{0.0f};
  std::vector<engine::Ref<GameObject>> entered;

  void Update() override { GetComponent<engine::CharacterController>()->SimpleMove(speed); }
  void OnTriggerEnter(engine::Collider& other) override {
    entered.emplace_back(&other.gameObject());
  }
};

class HouseScene : public ::testing::Test {
 protected:
  // The builder has to fill house before the next statement, because Walker is added to the player
  // object it creates. Walker looks up the CharacterController on its own object every frame, so
  // it belongs on that object and not on the camera.
  HouseScene() {
    world.engine().BuildSceneNow("House", [this](engine::Scene& s) { house = BuildHouse(s); });
    walker = &house.player.player->AddComponent<Walker>();
  }

  engine::Transform& body() { return house.player.player->transform(); }
  engine::Transform& eye() { return house.player.camera->transform(); }

  // Takes the position of the soles, while the body's origin lies 0.9 above them: feet at y 2.5
  // put the body at 3.4. Speed is cleared so a walk from an earlier step doesn't carry on, and
  // five frames let the controller settle.
  void StandAt(Vector3 feet) {
    body().SetPosition(feet + Vector3(0, 0.9f, 0));
    walker->speed = Vector3(0.0f);
    world.Step(5);
  }

  test::World world;
  HouseObjects house;
  Walker* walker = nullptr;
};

constexpr int Mask(int layer) {
  return 1 << layer;
}

TEST_F(HouseScene, PlayerStartsStandingOnTheGroundFloorBehindItsCamera) {
  world.Step(10);

  EXPECT_NEAR(body().position().x, 0.85f, 1e-3f);
  EXPECT_NEAR(body().position().y, 0.90f, 0.03f);
  EXPECT_NEAR(body().position().z, -1.2f, 1e-3f);
  EXPECT_TRUE(house.player.controller->isGrounded());
  EXPECT_NEAR(eye().position().y, 1.45f, 0.03f);
  EXPECT_EQ(&body().GetChild(0), &eye());
  EXPECT_EQ(engine::Camera::main(), house.player.cameraComponent.get());
}

TEST_F(HouseScene, PlayerWalksUpTheStairsThroughTheStairsVolume) {
  StandAt({3.75f, 0, 7.9f});
  // At 1.8 units a second for 3 seconds the walk covers up to 5.4, from z 7.9 to 2.5. That leaves
  // 0.16 to spare beyond the 2.66 checked below, so a short stall on a step already fails the
  // test.
  walker->speed = {0, 0, -1.8f};
  world.StepSeconds(3.0);

  EXPECT_LT(body().position().z, 2.96f - 0.3f) << "stopped on the flight";
  EXPECT_NEAR(body().position().y, 2.5f + 0.9f, 0.03f);
  const GameObject& volume = *house.stairsTrigger;
  EXPECT_EQ(volume.tag, "EscaliersTrigger");
  EXPECT_EQ(volume.layer, layers::kTriggers);
  bool reached = false;
  for (const auto& other : walker->entered) reached |= other.get() == &volume;
  EXPECT_TRUE(reached);
}

struct ReachCase {
  const char* what;
  Vector3 feet;    // where the player stands
  Vector3 target;  // a point of the prop's collider
  GameObject* (*expected)(const HouseObjects&);
};

// The feet heights include the floor or rug stood on. For the sofa the eye is at 0.02 + 1.45 =
// 1.47, so the target lies 0.87 below and 0.7 ahead: about 1.12 away, within the ray's 1.5, at a
// pitch near 51 degrees.
const ReachCase kReach[] = {
    {"changing table",
     {-4.95f, 0, -0.2f},
     {-4.95f, 0.93f, -0.9f},
     [](const HouseObjects& h) { return h.furniture.changingTable.get(); }},
    {"sofa, from the rug",
     {-1.65f, 0.02f, 2.5f},
     {-1.65f, 0.6f, 3.2f},
     [](const HouseObjects& h) { return h.furniture.sofa.get(); }},
    {"phone",
     {1.2f, 0, 5.9f},
     {1.2f, 0.85f, 6.55f},
     [](const HouseObjects& h) { return h.furniture.phone.get(); }},
    {"gaming PC",
     {-2.5f, 2.5f, 8.15f},
     {-1.875f, 3.5f, 8.15f},
     [](const HouseObjects& h) { return h.furniture.gamingPC.get(); }},
    {"crib mattress",
     {-5.6f, 2.5f, 1.75f},
     {-5.6f, 3.0f, 1.0f},
     [](const HouseObjects& h) { return h.furniture.crib.get(); }},
    {"kitchen switch",
     {-1.0f, 0, 7.5f},
     {-1.0f, 1.2f, 7.015f},
     [](const HouseObjects& h) { return h.lights.kitchen.lightSwitch.get(); }},
};

TEST_F(HouseScene, InteractionRayReachesPropsFromTheirRooms) {
  for (const ReachCase& c : kReach) {
    SCOPED_TRACE(c.what);
    StandAt(c.feet);
    EXPECT_NEAR(eye().position().y, c.feet.y + 1.45f, 0.03f);
    eye().LookAt(c.target);
    const Vector3 forward = eye().forward();
    // The y part of a unit vector is the sine of its pitch, so this bounds how steeply the eye
    // looks, up or down.
    EXPECT_LE(std::abs(glm::degrees(std::asin(forward.y))), 80.0f);

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye().position(), forward, hit, 1.5f,
                                  Mask(layers::kInteractable))) {
      ADD_FAILURE() << "the ray hits nothing";
      continue;
    }
    EXPECT_EQ(&hit.gameObject(), c.expected(house)) << "hit " << hit.gameObject().name;
  }
}

TEST_F(HouseScene, DoorSwingsAreClearOfFurnitureAndFixtures) {
  world.Step();
  const HouseDoors& d = house.doors;
  for (const HouseDoor* door : {&d.kitchenDoor, &d.changingRoomDoor, &d.babyRoomDoor,
                                &d.bathroomDoor, &d.gamingRoomDoor, &d.secondRoomDoor}) {
    const Vector3 hinge = door->door->transform().position();
    constexpr int kSteps = 9;
    // Ten poses, both ends included: a swing of 90 degrees would be tested every 10.
    for (int i = 0; i <= kSteps; ++i) {
      const float yaw = glm::mix(door->closedRotValues.y, door->openedRotValues.y,
                                 static_cast<float>(i) / kSteps);
      const engine::Quaternion turn = engine::Euler(0, yaw, 0);
      // The panel's collider, less a margin at the hinge and the far edge where
      // it meets the doorway's sides.
      const Vector3 center = hinge + turn * Vector3(0.5f, 1.275f, 0);
      // With these half extents the box spans 0.12 to 0.88 along the panel from the hinge, and 0.5
      // to 2.05 above the hinge's height.
      const auto found =
          engine::Physics::OverlapBox(center, {0.38f, 0.775f, 0.02f}, turn,
                                      Mask(layers::kDefault) | Mask(layers::kInteractable));
      for (const engine::Collider* other : found) {
        // The test turns a query box and leaves the door where it is, so the door's own collider
        // can turn up among the results.
        if (&other->gameObject() == door->door.get()) continue;
        ADD_FAILURE() << door->door->name << " at yaw " << yaw << " meets "
                      << other->gameObject().name;
      }
    }
  }
}

}  // namespace
}  // namespace game
