#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Drives the colliders on its object and on its children. The fields are read
// at every fixed step, so switching isKinematic at run time works both ways.
// A dynamic body owns its world pose; a kinematic one follows its transform.
class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 value);
  // Radians per second.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 value);
  // Takes effect at the next fixed step; kinematic bodies ignore it.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void SetKinematic(bool value) { isKinematic = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::BodyEntry* entry_ = nullptr;
  Vector3 velocity_{0.0f};
  Vector3 angularVelocity_{0.0f};
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
  Vector3 pendingAcceleration_{0.0f};
  Vector3 pendingVelocityChange_{0.0f};
};

}  // namespace engine
