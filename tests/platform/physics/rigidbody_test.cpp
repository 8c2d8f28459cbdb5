/*
 * Checks how bodies move and how that motion reaches their transforms. Each test builds a small
 * scene, sets the body up, steps the world for a known time and compares the pose or velocity with
 * a value worked out by hand. Dynamic bodies drive their transforms, while kinematic ones follow
 * them. A step lasts 0.02 s, so fifty make a second.
 */
#include "physics_scene.h"

namespace test {
namespace {

using engine::Vector3;

class RigidbodyTest : public PhysicsScene {};

TEST_F(RigidbodyTest, DroppedBoxLandsAndReportsOneCollision) {
  ContactRecorder& floorLog = Floor().AddComponent<ContactRecorder>();
  engine::GameObject& crate = Box("Crate", {0, 3, 0});
  Body(crate, false);
  ContactRecorder& crateLog = crate.AddComponent<ContactRecorder>();
  world.StepSeconds(4.0);  // long enough to come to rest and fall asleep

  // A unit box resting on a floor at y = 0 has its centre at 0.5.
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(crateLog.events, std::vector<std::string>{"hit Floor"});
  EXPECT_EQ(floorLog.events, std::vector<std::string>{"hit Crate"});
  ASSERT_EQ(crateLog.hits.size(), 1u);
  const engine::Collision& hit = crateLog.hits.front();
  EXPECT_EQ(hit.gameObject, engine::GameObject::Find("Floor"));
  // The floor has no Rigidbody, so the crate's side gets null here, while the floor's side gets
  // the crate's body below.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The velocity is the other object's minus one's own, so it points up for the falling crate. Its
  // bottom drops 2.5 units; under a gravity near 9.8 that gives about 7.
  EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // the floor comes up at the falling crate
  EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
  EXPECT_EQ(floorLog.hits.front().rigidbody, crate.GetComponent<engine::Rigidbody>());
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneBody) {
  Floor();
  engine::GameObject& cot = world.Create("Cot");
  cot.transform().SetPosition({0, 3, 0});
  Body(cot, false);
  engine::GameObject& leg = Box("Leg", {0, 2, 0}, {0.2f, 1, 0.2f});
  leg.transform().SetParent(&cot.transform());
  world.StepSeconds(3.0);
  // The cot stops when the bottom of its leg, 1.5 below it, meets the floor.
  EXPECT_NEAR(cot.transform().position().y, 1.5f, 0.05f);
  EXPECT_NEAR(leg.transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicSwitchesBothWays) {
  engine::GameObject& item = Box("Item", {0, 5, 0});
  engine::Rigidbody& rb = Body(item, true);
  world.Step(10);
  // Exact equality holds because a kinematic body is not moved by gravity at all.
  EXPECT_EQ(item.transform().position().y, 5.0f);

  rb.isKinematic = false;
  world.Step(10);
  const float fallen = item.transform().position().y;
  EXPECT_LT(fallen, 4.9f);
  EXPECT_LT(rb.velocity().y, -1.0f);

  // The speed gained while falling must not carry on, so the height stays where the switch caught
  // it.
  rb.SetKinematic(true);
  world.Step(10);
  EXPECT_NEAR(item.transform().position().y, fallen, 1e-4f);
  item.transform().SetPosition({1, 6, 0});  // held: it follows its transform
  world.Step();
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({1, 10, 0}, {0, -1, 0}, hit, 10));
  // The box's centre is at y = 6 and its top half a unit higher. Hitting it there shows that the
  // collider moved along with the transform.
  EXPECT_NEAR(hit.point.y, 6.5f, 1e-3f);
}

TEST_F(RigidbodyTest, DynamicChildKeepsItsWorldPoseWhenTheParentMoves) {
  engine::GameObject& shelf = world.Create("Shelf");
  engine::GameObject& toy = Box("Toy", {0, 2, 0});
  toy.transform().SetParent(&shelf.transform());
  Body(toy, false).useGravity = false;
  world.Step();
  shelf.transform().SetPosition({5, 0, 0});
  world.Step(3);
  // An ordinary child would have been carried to (5, 2, 0). The dynamic body keeps its own world
  // pose against the parent's move.
  EXPECT_NEAR(glm::distance(toy.transform().position(), Vector3(0, 2, 0)), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, VelocityForcesAndDrag) {
  engine::GameObject& puck = Box("Puck", {0, 0, 0});
  engine::Rigidbody& rb = Body(puck, false);
  rb.useGravity = false;
  rb.mass = 2.0f;
  rb.AddForce({0, 0, 4}, engine::ForceMode::Impulse);  // 2 m/s for 2 kg
  world.StepSeconds(1.0);
  EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-3f);
  EXPECT_NEAR(puck.transform().position().z, 2.0f, 0.05f);

  rb.SetVelocity({0, 0, 0});
  for (int i = 0; i < 50; ++i) {
    // A plain force acts for one step, so it has to be added again before each of them.
    rb.AddForce({2, 0, 0});  // 1 m/s² for 1 s
    world.Step();
  }
  EXPECT_NEAR(rb.velocity().x, 1.0f, 0.01f);

  rb.drag = 5.0f;
  world.StepSeconds(1.0);
  // A drag of 5 over one second leaves roughly e^-5, under 1 %, of the speed of 1.
  EXPECT_LT(rb.velocity().x, 0.05f);
}

TEST_F(RigidbodyTest, FrozenRotationDoesNotTurn) {
  engine::GameObject& box = Box("Box", {0, 0, 0});
  engine::Rigidbody& rb = Body(box, false);
  rb.useGravity = false;
  rb.freezeRotation = true;
  rb.SetAngularVelocity({0, 3, 0});
  world.Step(10);
  // For a rotation, w is the cosine of half the angle. Turning at 3 rad/s for 0.2 s would give
  // cos(0.3), about 0.955. The absolute value is taken because a quaternion and its negative mean
  // the same rotation.
  EXPECT_NEAR(std::abs(box.transform().rotation().w), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace test
