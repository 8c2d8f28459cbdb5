#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderEntry;
}

struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
};

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in its own space, before the transform's scale.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0.0f};
  Vector3 size{1.0f};  // box: size; sphere: radius in x; capsule: radius in x, height in y
  int direction = 1;   // capsule axis: 0 X, 1 Y, 2 Z
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

// Base of the shapes. It takes part in physics only while isActiveAndEnabled(),
// uses its object's layer (read live) and follows its transform, scale included,
// unless a dynamic rigid body drives it.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;
  PhysicMaterial material;

  // The nearest enabled rigid body on this object or its ancestors.
  Rigidbody* attachedRigidbody() const;
  virtual ShapeDesc shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
