/*
 * Registers the component with the running world while enabled and queues velocity and force
 * requests, which the world consumes at its next fixed step.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* world = entry_ ? PhysicsWorld::Running() : nullptr) world->Remove(*this);
}

void Rigidbody::OnEnable() {
  Engine::Current().Module<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->Remove(*this);
}

void Rigidbody::SetVelocity(Vector3 value) {
  velocity_ = value;
  velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
  angularVelocity_ = value;
  angularVelocitySet_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Force and Impulse divide by the mass at the time of the call: 10 on mass 2 queues 5, as an
  // acceleration or as a velocity change.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      pendingVelocityChange_ += force / m;
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange_ += force;
      break;
  }
}

}  // namespace engine
