/*
 * Forwards the static physics calls to the PhysicsWorld module of the current engine and keeps no
 * state of its own. RaycastHit's accessors go through the collider that was hit.
 */
#include "platform/physics/physics.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// Looked up at each call, so no reference to an earlier engine's world is held.
PhysicsWorld& World() {
  return Engine::Current().Module<PhysicsWorld>();
}
}  // namespace

// Needs a non-null collider, as after a Raycast that returned true; a default RaycastHit has none.
GameObject& RaycastHit::gameObject() const {
  return collider->gameObject();
}
Transform& RaycastHit::transform() const {
  return collider->transform();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return World().Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, int layerMask) {
  return World().OverlapBox(center, halfExtents, orientation, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  World().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // The world answers whether layers collide, so the result is inverted here.
  return !World().LayersCollide(a, b);
}

Vector3 Physics::gravity() {
  return World().gravity();
}

void Physics::SetGravity(Vector3 value) {
  World().SetGravity(value);
}

}  // namespace engine
