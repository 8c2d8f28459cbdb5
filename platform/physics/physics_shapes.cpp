/*
 * Turns collider descriptions and transforms into Bullet shapes and poses. Scale is baked into
 * shapes and centre offsets, since a Bullet pose holds just rotation and origin, so a new scale
 * calls for a new shape. Stamps let callers notice a changed transform chain.
 */
#include <algorithm>

#include "platform/physics/physics_entries.h"

namespace engine::detail {

namespace {
constexpr float kMinExtent = 1e-4f;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& geometry, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  switch (geometry.kind) {
    case ShapeKind::Box:
      return std::make_unique<btBoxShape>(
          ToBt(glm::max(glm::abs(geometry.size) * s * 0.5f, Vector3(kMinExtent))));
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(
          std::max(kMinExtent, geometry.size.x * std::max({s.x, s.y, s.z})));
    case ShapeKind::Capsule: {
      const int axis = std::clamp(geometry.direction, 0, 2);
      const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float radius = std::max(kMinExtent, geometry.size.x * across);
      // Bullet's height leaves out the caps: radius 0.5, height 2 and axis scale 2 give 4 - 1 = 3.
      // A height below the diameter ends as a sphere.
      const float cylinder = std::max(0.0f, geometry.size.y * s[axis] - 2.0f * radius);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return nullptr;
}

std::uint64_t ChainStamp(const Transform& t) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t h = 1469598103934665603ull;
  // Mixing in addresses as well as versions makes a new parent change the stamp, not just a move.
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * kPrime;
    h = (h ^ p->version()) * kPrime;
  }
  return h;
}

btTransform ShapePose(const ColliderEntry& e) {
  const Transform& t = e.collider->transform();
  const Quaternion rotation = t.rotation();
  // The scale keeps its sign here, so mirroring flips the centre's side while the shape's size
  // stays positive.
  const Vector3 origin = t.position() + rotation * (e.geometry.center * e.scale);
  // A controller's capsule stays upright whichever way it faces.
  return ToBt(origin, e.controller ? IdentityRotation() : rotation);
}

btTransform BodyPose(const Rigidbody& rb) {
  const Transform& t = rb.transform();
  return ToBt(t.position(), t.rotation());
}

bool InMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

}  // namespace engine::detail
