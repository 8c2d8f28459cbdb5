/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destroying removes
 * it.
 */
#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
  // A collider without an entry has nothing to remove, and Running() may return null, so both are
  // tested.
  if (PhysicsWorld* world = entry_ ? PhysicsWorld::Running() : nullptr) world->Remove(*this, false);
}

void Collider::OnEnable() {
  Engine::Current().Module<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->Remove(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
    // A disabled body does not end the search; an ancestor's body can still be chosen.
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

}  // namespace engine
