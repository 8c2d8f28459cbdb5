#pragma once

#include <vector>

#include "platform/math/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  GameObject& gameObject() const;
  Transform& transform() const;
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;  // the other body's object, else the collider's
  Vector3 relativeVelocity{0.0f};    // the other's velocity as seen from this side
  Vector3 point{0.0f};
};

// Queries and settings of the running engine's physics world. Queries hit
// triggers too, see only active and enabled colliders, and filter by their own
// layer mask, not by the collision matrix.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask = kAllLayers);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, int layerMask = kAllLayers);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static Vector3 gravity();
  static void SetGravity(Vector3 value);
};

}  // namespace engine
