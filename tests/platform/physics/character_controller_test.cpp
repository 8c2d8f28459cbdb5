/*
 * Walks a character controller through small scenes and checks where its feet end up. Walk pairs
 * one SimpleMove with one world step per frame, and gravity reaches the character through those
 * calls. A grounded character rests one skinWidth above the surface, which is why that value
 * recurs in the expected heights. Layer rules and direct changes of the transform are checked
 * against the same movement.
 */
#include "physics_scene.h"

namespace test {
namespace {

using engine::Vector3;

class CharacterControllerTest : public PhysicsScene {
 protected:
  void Walk(engine::CharacterController& cc, Vector3 speed, double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just below 75 still gives 75 frames.
    const int frames = static_cast<int>(seconds / World::kFrameTime + 0.5);
    for (int i = 0; i < frames; ++i) {
      cc.SimpleMove(speed);
      world.Step();
    }
  }
  static Vector3 Feet(const engine::CharacterController& cc) { return cc.transform().position(); }
};

TEST_F(CharacterControllerTest, FallsUnderGravityAndLands) {
  Floor();
  engine::CharacterController& cc = Player({0, 20, 0});
  // A step without SimpleMove does not make the character fall: the drop below is still counted
  // from y = 20.
  world.Step();
  // The sum 1 + ... + 50 is 1275, so the drop is about 5.0 and the feet are near y = 15, still in
  // the air.
  Walk(cc, Vector3(0.0f), 1.0);
  // 50 frames of 0.02 s accumulating g: g * dt² * (1 + ... + 50)
  EXPECT_NEAR(Feet(cc).y, 20.0f - 9.81f * 0.0004f * 1275.0f, 0.01f);
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_LT(cc.velocity().y, -9.0f);

  Walk(cc, Vector3(0.0f), 3.0);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallWithoutSinkingIn) {
  Floor();
  Box("Wall", {1.5f, 1, 0}, {1, 2, 40});  // its face is at x = 1
  engine::CharacterController& cc = Player({0, 0, 0});
  float deepest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    cc.SimpleMove({3, 0, 3});
    world.Step();
    // Tracks the furthest x over the whole walk, so a brief dip into the wall counts even if it is
    // pushed out later.
    deepest = std::max(deepest, Feet(cc).x);
  }
  EXPECT_LE(deepest, 1.0f - cc.radius + 1e-3f);
  EXPECT_GT(deepest, 1.0f - cc.radius - cc.skinWidth - 0.01f);
  // The wall takes away the x part of the speed only: 100 frames at 3 per second would cover 6
  // along z.
  EXPECT_GT(Feet(cc).z, 5.0f);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_TRUE(cc.collisionFlags() & engine::CollisionFlags::Sides);
  EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 0.01f);
}

struct StepCase {
  float height;
  bool climbs;
};

class CharacterControllerSteps : public CharacterControllerTest,
                                 public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterControllerSteps, ClimbsWithinTheStepOffset) {
  const StepCase step = GetParam();
  Floor();
  Box("Step", {0, step.height / 2, 3}, {6, step.height, 4});  // from z = 1 to 5
  engine::CharacterController& cc = Player({0, 0, 0});
  // Unhindered, 1.5 s at speed 2 reaches z = 3, well past the step's front at z = 1.
  Walk(cc, {0, 0, 2}, 1.5);
  if (step.climbs) {
    EXPECT_NEAR(Feet(cc).y, step.height + cc.skinWidth, 0.01f);
    EXPECT_GT(Feet(cc).z, 2.0f);
  } else {
    EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 0.01f);
    // Blocked: the capsule's front stays at the riser, so the feet stop a radius before it.
    EXPECT_LT(Feet(cc).z, 1.0f - cc.radius + 1e-3f);
  }
  EXPECT_TRUE(cc.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, CharacterControllerSteps,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.6f, false}));

TEST_F(CharacterControllerTest, ClimbsAFlightWhoseRisersNearlyFillTheStepOffset) {
  constexpr int kRisers = 10;
  constexpr float kRiser = 0.18f, kTread = 0.28f;
  Floor();
  // Each block is 10 deeper than its tread, so blocks overlap under the higher ones and leave no
  // gaps. For k = 2 the centre is z = 6.42 and half the depth 5.14, putting the riser at 1.28.
  for (int k = 1; k <= kRisers; ++k) {
    // Solid blocks from the floor up, the k-th one's riser at z = 1 + (k - 1) * tread.
    Box("Stair", {0, kRiser * k / 2, 1 + kTread * (k - 0.5f) + 5}, {1, kRiser * k, kTread + 10});
  }
  engine::CharacterController& cc = Player({0, 0, 0});
  cc.radius = 0.3f;
  cc.height = 1.8f;
  cc.center = {0, 0.9f, 0};
  // Just 0.02 above the riser of 0.18, the same as skinWidth, so a climb that loses the skin's
  // height along the way has nothing to spare.
  cc.stepOffset = 0.2f;
  cc.skinWidth = 0.02f;
  Walk(cc, {0, 0, 1.8f}, 4.0);
  EXPECT_NEAR(Feet(cc).y, kRisers * kRiser + cc.skinWidth, 0.01f);
  EXPECT_GT(Feet(cc).z, 1 + kRisers * kTread);
}

constexpr int kPlayerLayer = 8;
constexpr int kHeldLayer = 9;

TEST_F(CharacterControllerTest, CollisionMatrixDecidesWhatStopsIt) {
  Floor();
  engine::CharacterController& cc = Player({0, 0, 0}, kPlayerLayer);
  Box("Crate", {0, 0.5f, 2}, Vector3(1.0f), kHeldLayer);
  Walk(cc, {0, 0, 2}, 1.0);
  // The crate is 1 deep around z = 2, so its near face is at 1.5.
  EXPECT_NEAR(Feet(cc).z, 1.5f - cc.radius - cc.skinWidth, 0.01f);

  engine::Physics::IgnoreLayerCollision(kPlayerLayer, kHeldLayer);
  Walk(cc, {0, 0, 2}, 1.0);
  // Past the crate's far face at 2.5, so the new layer rule took effect on colliders already in
  // the scene.
  EXPECT_GT(Feet(cc).z, 2.5f);
}

TEST_F(CharacterControllerTest, HeldItemInsideTheCapsuleDoesNotPushIt) {
  engine::Physics::IgnoreLayerCollision(kPlayerLayer, kHeldLayer);
  Floor();
  engine::CharacterController& cc = Player({0, 0, 0}, kPlayerLayer);
  engine::GameObject& item = Box("Item", {0.2f, 1, 0.4f}, Vector3(0.5f), kHeldLayer);
  // Keeps the world pose, so the item stays at chest height and travels with the player.
  item.transform().SetParent(&cc.transform());
  Body(item, true);
  // Lets the character settle first, so that landing does not enter into the measured walk.
  Walk(cc, Vector3(0.0f), 0.2);
  const Vector3 start = Feet(cc);
  Walk(cc, {0, 0, 2}, 1.0);
  const Vector3 moved = Feet(cc) - start;
  // One second at speed 2 should give exactly 2 along z and no sideways drift. Height is left out.
  EXPECT_NEAR(glm::length(Vector3(moved.x, 0, moved.z - 2)), 0.0f, 1e-3f);
  EXPECT_TRUE(cc.isGrounded());
}

TEST_F(CharacterControllerTest, SettingTheTransformTeleports) {
  Floor();
  engine::CharacterController& cc = Player({0, 0, 0});
  Walk(cc, Vector3(0.0f), 0.2);
  cc.transform().SetPosition({10, 0.5f, -4});
  Walk(cc, {1, 0, 0}, 0.5);
  // Half a second at speed 1 from x = 10. A controller that kept its own old position would end
  // near 0.5.
  EXPECT_NEAR(Feet(cc).x, 10.5f, 0.02f);
  EXPECT_NEAR(Feet(cc).z, -4.0f, 1e-4f);
  EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 0.01f);
}

}  // namespace
}  // namespace test
