#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* RunningWorld() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindModule<PhysicsWorld>() : nullptr;
}
}  // namespace

Collider::~Collider() {
  if (PhysicsWorld* world = entry_ ? RunningWorld() : nullptr) world->Remove(*this, false);
}

void Collider::OnEnable() {
  Engine::Current().Module<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = RunningWorld()) world->Remove(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

}  // namespace engine
