/*
 * Pins down the rotation convention and how local and world poses relate under a parent. Expected
 * vectors come from a frame with +X right, +Y up and +Z forward, and are compared within a small
 * tolerance because they pass through quaternions. The later tests build small hierarchies in a
 * test world and change them through SetParent.
 */
#include <gtest/gtest.h>

#include "platform/engine/random.h"
#include "support/world.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerConventionMatchesTheAxes) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
  };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},    // yaw right
      {{0, -90, 0}, {-1, 0, 0}},  // yaw left
      {{90, 0, 0}, {0, -1, 0}},   // positive pitch looks down
      {{-90, 0, 0}, {0, 1, 0}},
      {{0, 0, 90}, {0, 0, 1}},  // roll keeps forward
  };
  for (const auto& c : cases) {
    ExpectNear(engine::Euler(c.euler) * engine::axes::kForward, c.forward);
  }
  // Z, then X, then Y: roll first, so a rolled-and-yawed right vector points down-ish forward.
  ExpectNear(engine::Euler(0, 90, 90) * engine::axes::kRight, {0, 1, 0});
}

TEST(Transform, EulerRoundTripsInZeroTo360) {
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    // Pitch stays short of ±90 degrees, where yaw and roll would no longer be separable.
    const Vector3 e(engine::Random::Range(-89.0f, 89.0f), engine::Random::Range(-720.0f, 720.0f),
                    engine::Random::Range(-180.0f, 180.0f));
    const Vector3 back = engine::ToEuler(engine::Euler(e));
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(back[k], 0.0f);
      EXPECT_LT(back[k], 360.0f);
    }
    const auto q1 = engine::Euler(e);
    const auto q2 = engine::Euler(back);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    // Comparing angles directly would fail, as -10 comes back as 350.
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f);
  }
  EXPECT_NEAR(engine::ToEuler(engine::Euler(-10, 0, 0)).x, 350.0f, 1e-3f);
}

TEST(Transform, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
  test::World world;
  auto& parent = world.Create("parent").transform();
  parent.SetPosition({1, 2, 3});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  auto& child = world.Create("child").transform();
  child.SetPosition({1, 2, 5});

  child.SetParent(&parent);
  ExpectNear(child.position(), {1, 2, 5});
  // The world offset is (0, 0, 2). The parent's right axis points to -Z, so that is -2 along local
  // x, and dividing by the scale gives -1.
  ExpectNear(child.localPosition(), {-1, 0, 0});  // parent faces +X, scaled by 2
  ExpectNear(child.lossyScale(), {1, 1, 1});

  parent.SetPosition({0, 0, 0});
  // Moving the parent carries the child along: local x of -1, scaled by 2 and turned, gives (0, 0,
  // 2).
  ExpectNear(child.position(), {0, 0, 2});

  child.SetParent(nullptr, false);
  // Without keeping the world pose, the local position (-1, 0, 0) is simply read as a world
  // position.
  ExpectNear(child.position(), {-1, 0, 0});
}

TEST(Transform, RotateInSelfAndWorldSpaceAndLookAt) {
  test::World world;
  auto& t = world.Create("t").transform();
  t.SetEulerAngles({0, 90, 0});
  t.Rotate({90, 0, 0}, engine::Space::Self);  // pitch about its own right axis
  ExpectNear(t.forward(), {0, -1, 0});

  t.SetEulerAngles({0, 90, 0});
  t.Rotate({0, 90, 0}, engine::Space::World);
  // The yaws add up to 180 degrees.
  ExpectNear(t.forward(), {0, 0, -1});

  t.SetPosition({0, 0, 0});
  t.LookAt(Vector3(0, 0, -5));
  ExpectNear(t.forward(), {0, 0, -1});
  ExpectNear(t.up(), {0, 1, 0});
  ExpectNear(t.right(), {-1, 0, 0});
}

TEST(Transform, ReparentingUnderAHiddenParentHidesAndAParentCycleIsRefused) {
  test::World world;
  auto& hidden = world.Create("hidden");
  hidden.SetActive(false);
  auto& a = world.Create("a");
  auto& b = world.Create("b", &a.transform());
  a.transform().SetParent(&b.transform());
  // b is already a child of a, so the call changes nothing and a stays a root.
  EXPECT_EQ(a.transform().parent(), nullptr);
  b.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(b.activeInHierarchy());
}

}  // namespace
