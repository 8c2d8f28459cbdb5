/*
 * Checks raycasts and box overlaps against a fixed row of objects that differ in one property
 * each, such as layer, trigger flag, visibility or scale. SetUp builds the row afresh for every
 * test, and the tests identify hits by object name. Most queries run without a world step, so they
 * also rely on physics seeing the scene as it stands. Distances follow from unit boxes, whose
 * faces lie 0.5 from their centres.
 */
#include <algorithm>

#include "physics_scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"

namespace test {
namespace {

using engine::Physics;
using engine::Vector3;

constexpr int kMaskedLayer = 8;

class PhysicsQueries : public PhysicsScene {
 protected:
  void SetUp() override {
    Box("Near", {0, 0, 2});
    Box("Far", {0, 0, 4});
    Box("Masked", {2, 0, 2}, Vector3(1.0f), kMaskedLayer);
    Box("Trigger", {-2, 0, 2}).GetComponent<engine::BoxCollider>()->isTrigger = true;
    Box("Hidden", {4, 0, 2}).SetActive(false);
    // Just the collider is disabled, while its object stays active, unlike "Hidden" above.
    Box("Disabled", {6, 0, 2}).GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // Scaled to a depth of 4 around z = 4, so it spans z = 2 to 6 and a ray from z = 0 hits it at
    // 2.
    Box("Stretched", {8, 0, 4}).transform().SetLocalScale({1, 1, 4});
    engine::GameObject& pillar = world.Create("Pillar");
    pillar.transform().SetPosition({10, 0, 2});
    pillar.AddComponent<engine::CapsuleCollider>();
  }

  std::vector<std::string> Overlap(Vector3 centre, Vector3 half,
                                   engine::Quaternion rotation = engine::IdentityRotation(),
                                   int mask = Physics::kAllLayers) {
    std::vector<std::string> names;
    for (engine::Collider* c : Physics::OverlapBox(centre, half, rotation, mask)) {
      names.push_back(c->gameObject().name);
    }
    // Sorted so that expected lists do not depend on the order in which the query returns
    // colliders.
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct RayCase {
  const char* what;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  int mask;
  const char* expected;  // nullptr: no hit
  float distance;
};

TEST_F(PhysicsQueries, RaycastCases) {
  const RayCase cases[] = {
      {"hit", {0, 0, 0.2f}, {0, 0, 1}, 1.5f, Physics::kAllLayers, "Near", 1.3f},
      {"nearest of two from behind", {0, 0, 6}, {0, 0, -1}, 10, Physics::kAllLayers, "Far", 1.5f},
      {"unnormalised direction", {0, 0, 0}, {0, 0, 5}, 10, Physics::kAllLayers, "Near", 1.5f},
      {"too short", {0, 0, 0}, {0, 0, 1}, 1.4f, Physics::kAllLayers, nullptr, 0},
      {"pointing away", {0, 0, 0}, {0, 0, -1}, 10, Physics::kAllLayers, nullptr, 0},
      {"masked layer", {2, 0, 0}, {0, 0, 1}, 10, ~(1 << kMaskedLayer), nullptr, 0},
      {"mask with the layer", {2, 0, 0}, {0, 0, 1}, 10, 1 << kMaskedLayer, "Masked", 1.5f},
      {"trigger", {-2, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, "Trigger", 1.5f},
      {"hidden object", {4, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, nullptr, 0},
      {"disabled collider", {6, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, nullptr, 0},
      {"scaled", {8, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, "Stretched", 2.0f},
      {"capsule", {10, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, "Pillar", 1.5f},
      {"starting inside", {0, 0, 2}, {0, 0, 1}, 10, Physics::kAllLayers, "Far", 1.5f},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 10, Physics::kAllLayers, nullptr, 0},
  };
  // The distances are measured from the ray's origin to the facing surface: "Far" spans z = 3.5 to
  // 4.5, so the ray from z = 6 meets it after 1.5. "Starting inside" begins within "Near", passes
  // over it and reports "Far" at 3.5.
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    // Stops here on a mismatch, before an empty hit or a null expected name could be used.
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // Distances are in world units whatever the length of the direction, so (0, 0, 5) must be
    // normalized before computing the point.
    const Vector3 direction = glm::normalize(c.direction);
    EXPECT_NEAR(glm::distance(hit.point, c.origin + direction * c.distance), 0.0f, 1e-3f);
    // The rays meet their surfaces head on, so the normal points straight back along the ray.
    EXPECT_NEAR(glm::dot(hit.normal, -direction), 1.0f, 1e-4f);
  }
}

TEST_F(PhysicsQueries, RaycastSeesChangesMadeThisFrameWithoutAStep) {
  // Lets the world run with the old positions first, so the queries below must notice changes made
  // after a step.
  world.Step();
  engine::GameObject& near = *engine::GameObject::Find("Near");
  near.transform().SetPosition({0, 0, 1});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
  // The box now spans z = 0.5 to 1.5.
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);

  near.SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
  // A hidden object drops out at once and the ray goes on to the box behind it.
  EXPECT_EQ(hit.gameObject().name, "Far");

  near.SetActive(true);
  near.layer = kMaskedLayer;  // layers are read live
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, ~(1 << kMaskedLayer)));
  EXPECT_EQ(hit.gameObject().name, "Far");
}

TEST_F(PhysicsQueries, RaycastHitsTheChildColliderOfABody) {
  engine::GameObject& body = world.Create("Body");
  body.transform().SetPosition({12, 0, 0});
  // Without gravity the body does not fall out of the ray's path during the step.
  Body(body, false).useGravity = false;
  engine::GameObject& part = world.Create("Part", &body.transform());
  part.transform().SetLocalPosition({0, 0, 3});
  part.AddComponent<engine::SphereCollider>().radius = 0.5f;
  world.Step();

  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({12, 0, 0}, {0, 0, 1}, hit, 10));
  EXPECT_EQ(hit.gameObject().name, "Part");
  // The hit names the child that owns the collider, while the rigidbody is found on its parent.
  EXPECT_EQ(hit.collider->attachedRigidbody(), body.GetComponent<engine::Rigidbody>());
  // The sphere's centre is 3 away and its radius 0.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(PhysicsQueries, OverlapBoxCases) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Overlap({0, 0, 2}, Vector3(0.25f)), Names{"Near"});
  // A probe from z = 2.9 to 3.1 fits in the gap between "Near", ending at 2.5, and "Far", starting
  // at 3.5.
  EXPECT_EQ(Overlap({0, 0, 3}, Vector3(0.1f)), Names{});
  // Across the row of boxes at z = 2: the trigger counts, hidden and disabled do not.
  EXPECT_EQ(Overlap({2, 0, 2}, {5, 0.1f, 0.1f}), (Names{"Masked", "Near", "Trigger"}));
  // The mask removes "Masked" but still lets the trigger through, as that box is on another layer.
  EXPECT_EQ(Overlap({2, 0, 2}, {5, 0.1f, 0.1f}, engine::IdentityRotation(), ~(1 << kMaskedLayer)),
            (Names{"Near", "Trigger"}));
  // The same probe turned to run along z meets the near and the far box.
  EXPECT_EQ(Overlap({0, 0, 3}, {2, 0.1f, 0.1f}, engine::Euler(0, 90, 0)), (Names{"Far", "Near"}));
}

}  // namespace
}  // namespace test
