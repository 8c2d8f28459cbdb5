/*
 * Turns contacts into OnTriggerEnter, OnTriggerExit and OnCollisionEnter calls. OnAfterFixedUpdate
 * syncs the world, collects touching pairs into maps keyed by collider ids and compares them with
 * the previous maps, so a lasting contact is reported once. The new maps are stored before
 * delivery, which runs exits first, then enters, then collisions. Because a callback may destroy
 * or disable things, colliders and receivers are tested again before they are used.
 */
#include <algorithm>

#include "platform/physics/physics_entries.h"
#include "platform/physics/physics_world.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;

namespace {

// The order of the ids matters: (1, 2) gives 4294967298 and (2, 1) gives 8589934593. Callers must
// therefore put a pair in the same order at every step, or a lasting contact would look new.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

// A mark on any ancestor counts too, as the object goes with its parent.
bool BeingDestroyed(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (t->gameObject().pendingDestroy()) return true;
  }
  return false;
}

// The behaviours that hear about a collider's contacts: those on its object and
// on its rigid body's object, if they are active and not being destroyed.
std::vector<Ref<Behaviour>> Receivers(const Collider& c) {
  std::vector<Ref<Behaviour>> out;
  const GameObject* own = &c.gameObject();
  const Rigidbody* rb = c.attachedRigidbody();
  // Null when the body sits on the collider's own object, so those behaviours are not listed and
  // called twice.
  const GameObject* body = rb && &rb->gameObject() != own ? &rb->gameObject() : nullptr;
  for (const GameObject* go : {own, body}) {
    if (!go || BeingDestroyed(*go)) continue;
    for (Behaviour* b : go->GetComponents<Behaviour>()) {
      if (b->isActiveAndEnabled()) out.emplace_back(b);
    }
  }
  return out;
}

// The list was made before any callback ran, so each receiver is checked again: an earlier call
// may have destroyed or disabled it.
template <class F>
void Notify(const std::vector<Ref<Behaviour>>& receivers, const char* what, F&& call) {
  for (const Ref<Behaviour>& r : receivers) {
    Behaviour* b = r.get();
    if (b && b->isActiveAndEnabled()) Engine::Guard(what, [&] { call(*b); });
  }
}

// Collects what touches one trigger.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
  TriggerContacts(const PhysicsWorld& w, const ColliderEntry& t) : world(w), trigger(t) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Replaces Bullet's own group and mask test, which would leave out objects that are set to
    // pair with nothing.
    return proxy->m_clientObject != trigger.object.get();
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > detail::kTouchDistance) return 0;
    // Bullet may report the trigger as either object of the contact, and the child index has to
    // come from the other side.
    const bool selfFirst = w0->getCollisionObject() == trigger.object.get();
    ColliderEntry* other = world.Resolve(
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(), selfFirst ? i1 : i0);
    // One side must have a rigid body or be a controller; a static trigger touching a static
    // collider reports nothing.
    if (!other || !(trigger.hasBody() || other->hasBody())) return 0;
    if (!world.LayersCollide(trigger.layer(), other->layer())) return 0;
    if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
    return 0;
  }

  const PhysicsWorld& world;
  const ColliderEntry& trigger;
  std::vector<ColliderEntry*> found;
};

}  // namespace

// Maps a Bullet object to its collider entry, or null for objects that are neither a collider nor
// a body. In a compound of three, index 1 gives the second child and -1 gives null; with a single
// child, -1 still finds it.
ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == detail::kColliderProxy) {
    return static_cast<ColliderEntry*>(object->getUserPointer());
  }
  if (object->getUserIndex() != detail::kBodyProxy) return nullptr;
  const auto& children = static_cast<const BodyEntry*>(object->getUserPointer())->children;
  if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) {
    return children[childIndex];
  }
  return children.size() == 1 ? children.front() : nullptr;
}

bool PhysicsWorld::Collides(const ColliderEntry& a, const ColliderEntry& b) const {
  return LayersCollide(a.layer(), b.layer());
}

Vector3 PhysicsWorld::VelocityOf(const ColliderEntry& e) const {
  // attached is read only once inCompound is known to be true. Colliders outside a compound, or
  // whose body is not in the world, count as standing still.
  if (!e.inCompound || !e.attached->inWorld) return Vector3(0.0f);
  if (!e.attached->kinematic) return e.attached->preStepVelocity;
  return detail::FromBt(e.attached->body->getLinearVelocity());
}

PhysicsWorld::PairMap PhysicsWorld::FindTriggerPairs() {
  PairMap out;
  for (auto& owned : colliders_) {
    ColliderEntry& t = *owned;
    if (!t.placed || !t.trigger) continue;
    TriggerContacts contacts(*this, t);
    world_->contactTest(t.object.get(), contacts);
    // A trigger and a solid keep the trigger first, whatever their ids.
    for (ColliderEntry* o : contacts.found) {
      // Two triggers find each other twice; one key serves both.
      const bool swap = o->trigger && o->id < t.id;
      const ColliderEntry& a = swap ? *o : t;
      const ColliderEntry& b = swap ? t : *o;
      out.emplace(PairKey(a.id, b.id), Pair{a.collider, b.collider});
    }
  }
  return out;
}

PhysicsWorld::PairMap PhysicsWorld::FindCollisionPairs() {
  PairMap out;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
    const auto dynamicBody = [](const btCollisionObject* o) {
      return o->getUserIndex() == detail::kBodyProxy &&
             !static_cast<const BodyEntry*>(o->getUserPointer())->kinematic;
    };
    // At least one side must be a dynamic body; kinematic and static colliders touching each other
    // send no collision.
    if (!dynamicBody(m.getBody0()) && !dynamicBody(m.getBody1())) continue;
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& p = m.getContactPoint(j);
      // Bullet's manifolds also hold points that are still apart, so a manifold alone does not
      // mean touch.
      if (p.getDistance() > detail::kTouchDistance) continue;
      ColliderEntry* a = Resolve(m.getBody0(), p.m_index0);
      ColliderEntry* b = Resolve(m.getBody1(), p.m_index1);
      if (!a || !b || !Collides(*a, *b)) continue;
      // Ordering by id gives the same key whichever body Bullet lists first. The velocities below
      // are read after the swap and so stay with their colliders.
      if (a->id > b->id) std::swap(a, b);
      // emplace keeps the first touching point of a pair; further points between the same two
      // colliders are dropped.
      out.emplace(PairKey(a->id, b->id),
                  Pair{a->collider, b->collider, detail::FromBt(p.getPositionWorldOnB()),
                       VelocityOf(*a), VelocityOf(*b)});
    }
  }
  return out;
}

void PhysicsWorld::OnAfterFixedUpdate(float) {
  SyncAll();  // FixedUpdate may have moved things
  PairMap triggers = FindTriggerPairs();
  PairMap collisions = FindCollisionPairs();
  std::vector<Pair> exits, enters, hits;
  // If the last step had pairs A and B and this one has B and C, A exits, C enters and B is
  // silent.
  for (const auto& [key, pair] : triggerPairs_) {
    if (!triggers.count(key)) exits.push_back(pair);
  }
  for (const auto& [key, pair] : triggers) {
    if (!triggerPairs_.count(key)) enters.push_back(pair);
  }
  for (const auto& [key, pair] : collisions) {
    if (!collisionPairs_.count(key)) hits.push_back(pair);
  }
  // Stored before any callback runs, while the loops below use their own copies, so callbacks that
  // change these maps cannot upset the iteration.
  triggerPairs_ = std::move(triggers);
  collisionPairs_ = std::move(collisions);
  // A callback may hide or disable a collider; its exits are sent then, and
  // nothing more is sent for it here.
  for (const Pair& p : exits) {
    // An exit needs both colliders alive but not registered, unlike the enters and hits below,
    // which also need entry_.
    if (p.a && p.b) DeliverTrigger(p, false);
  }
  for (const Pair& p : enters) {
    if (p.a && p.b && p.a->entry_ && p.b->entry_) DeliverTrigger(p, true);
  }
  for (const Pair& p : hits) {
    if (p.a && p.b && p.a->entry_ && p.b->entry_) DeliverCollision(p);
  }
}

void PhysicsWorld::DeliverTrigger(const Pair& pair, bool enter) {
  Collider& a = *pair.a;
  Collider& b = *pair.b;
  // Both lists are made before the first call, so what a's receivers do cannot add receivers on
  // b's side.
  const auto ra = Receivers(a);
  const auto rb = Receivers(b);
  const char* what = enter ? "OnTriggerEnter" : "OnTriggerExit";
  const auto send = [enter](Behaviour& to, Collider& other) {
    enter ? to.OnTriggerEnter(other) : to.OnTriggerExit(other);
  };
  Notify(ra, what, [&](Behaviour& to) {
    // Tested for each receiver, since the one before may have destroyed the other collider.
    if (pair.b) send(to, b);
  });
  Notify(rb, what, [&](Behaviour& to) {
    if (pair.a) send(to, a);
  });
}

void PhysicsWorld::DeliverCollision(const Pair& pair) {
  const auto describe = [](Collider& other, Vector3 otherVelocity, Vector3 selfVelocity,
                           Vector3 point) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    c.relativeVelocity = otherVelocity - selfVelocity;
    c.point = point;
    return c;
  };
  // Both views are built before any callback, and their relative velocities are opposite. If a
  // falls at (0, -5, 0) onto a resting b, a's side sees (0, 5, 0) and b's side sees (0, -5, 0).
  const Collision toA = describe(*pair.b, pair.velocityB, pair.velocityA, pair.point);
  const Collision toB = describe(*pair.a, pair.velocityA, pair.velocityB, pair.point);
  const auto ra = Receivers(*pair.a);
  const auto rb = Receivers(*pair.b);
  Notify(ra, "OnCollisionEnter", [&](Behaviour& to) {
    if (pair.b) to.OnCollisionEnter(toA);
  });
  Notify(rb, "OnCollisionEnter", [&](Behaviour& to) {
    if (pair.a) to.OnCollisionEnter(toB);
  });
}

}  // namespace engine
