#pragma once

// Bullet-side records of the physics world; only the physics sources see them.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::detail {

// What a btCollisionObject's user pointer is.
enum ProxyKind : int { kNoProxy = 0, kColliderProxy = 1, kBodyProxy = 2 };

// Broadphase groups: static colliders pair only with bodies; triggers and
// controllers pair with nothing and are found by their own contact tests.
inline constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kQueryGroup = btBroadphaseProxy::SensorTrigger;

// Contact points closer than this count as touching.
inline constexpr float kTouchDistance = 0.01f;

struct BodyEntry;

struct ColliderEntry {
  Collider* collider = nullptr;
  std::uint32_t id = 0;
  bool controller = false;
  bool placed = false;
  // The state it was placed with.
  ShapeDesc geometry;
  Vector3 scale{1.0f};
  bool trigger = false;
  float friction = 0.0f;
  float bounciness = 0.0f;
  std::uint64_t stamp = 0;
  BodyEntry* attached = nullptr;
  bool inCompound = false;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // unless it is a child of a body's compound

  int layer() const { return collider->gameObject().layer; }
  bool hasBody() const { return attached != nullptr || controller; }
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> children;  // index = child index in the compound
  bool compoundDirty = true;
  bool childPosesDirty = false;
  bool inWorld = false;
  bool kinematic = false;
  float mass = 0.0f;
  std::uint64_t stamp = 0;
  unsigned long long ownVersion = 0;
  Vector3 preStepVelocity{0.0f};

  bool dynamic() const { return inWorld && !kinematic; }
};

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
  return btTransform(ToBt(q), ToBt(p));
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& geometry, const Vector3& scale);
// Changes whenever the transform or one of its ancestors changes or is re-parented.
std::uint64_t ChainStamp(const Transform& t);
// Where the collider's shape stands in the world.
btTransform ShapePose(const ColliderEntry& e);
// The rigid body's frame: its transform without scale.
btTransform BodyPose(const Rigidbody& rb);
bool InMask(int layer, int mask);

}  // namespace engine::detail
