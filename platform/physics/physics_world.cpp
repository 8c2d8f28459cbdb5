/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies. Registration creates
 * entries and marks the structure dirty; a later sync builds shapes and puts them in the world.
 * Solid colliders under a registered body become children of its compound, while the others get a
 * collision object of their own. Colliders sync before bodies, because they leave the dirty flags
 * that bodies consume. A fixed step syncs, applies velocities and forces, simulates, then writes
 * dynamic poses back to the transforms. Shapes belong to collider entries and compounds merely
 * point at them, so teardown takes bodies first.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_entries.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;

namespace {

// The layer a Bullet object collides with: a body's compound takes its rigid
// body's layer.
int LayerOf(const btCollisionObject& o) {
  if (o.getUserIndex() == detail::kColliderProxy) {
    return static_cast<const ColliderEntry*>(o.getUserPointer())->layer();
  }
  if (o.getUserIndex() == detail::kBodyProxy) {
    return static_cast<const BodyEntry*>(o.getUserPointer())->rb->gameObject().layer;
  }
  return 0;
}

// Applies the collision matrix to contacts, with layers read live.
class LayerFilteredDispatcher : public btCollisionDispatcher {
 public:
  LayerFilteredDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
      : btCollisionDispatcher(configuration), world_(world) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) &&
           world_.LayersCollide(LayerOf(*a), LayerOf(*b));
  }

 private:
  const PhysicsWorld& world_;
};

template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
  v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// Positions within a millionth of a unit match. The dot product is taken without its sign because
// q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<LayerFilteredDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  std::fill(std::begin(collideMask_), std::end(collideMask_), ~0u);
  world_->setGravity(detail::ToBt(gravity_));
  // Static colliders and triggers update their bounds when they move.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld* PhysicsWorld::Running() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindModule<PhysicsWorld>() : nullptr;
}

// Entry pointers are cleared so that components outliving the world don't try to leave it again.
// Bodies go before colliders, whose shapes their compounds still point at.
PhysicsWorld::~PhysicsWorld() {
  for (auto& b : bodies_) {
    RemoveBodyFromWorld(*b);
    b->rb->entry_ = nullptr;
  }
  for (auto& e : colliders_) {
    if (e->placed && e->object) world_->removeCollisionObject(e->object.get());
    e->collider->entry_ = nullptr;
  }
  bodies_.clear();
  colliders_.clear();
}

// ---- registration ----

void PhysicsWorld::Add(Collider& collider) {
  if (collider.entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &collider;
  // Ids are handed out in order and form the halves of the pair keys, so a new collider doesn't
  // inherit the pairs of a removed one.
  e->id = nextId_++;
  e->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
  collider.entry_ = e.get();
  fresh_.push_back(e.get());
  colliders_.push_back(std::move(e));
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider, bool sendEvents) {
  ColliderEntry* e = collider.entry_;
  if (!e) return;
  // Exits are copied out first and delivered last, once the entry is gone, so handlers that change
  // the world don't meet a half-removed collider.
  std::vector<Pair> exits;
  DropPairsOf(e->id, sendEvents ? &exits : nullptr);
  Unplace(*e);
  EraseValue(fresh_, e);
  collider.entry_ = nullptr;
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(),
                                [&](const auto& owned) { return owned.get() == e; }));
  for (const Pair& p : exits) DeliverTrigger(p, false);
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.entry_) return;
  auto b = std::make_unique<BodyEntry>();
  b->rb = &body;
  b->compound = std::make_unique<btCompoundShape>();
  // Mass zero and an empty compound are placeholders; SyncBody supplies the real ones before the
  // body enters the world.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b->compound.get());
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserIndex(detail::kBodyProxy);
  b->body->setUserPointer(b.get());
  // Gravity is set per body at each step, so that useGravity can switch it off.
  b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.entry_ = b.get();
  bodies_.push_back(std::move(b));
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  BodyEntry* b = body.entry_;
  if (!b) return;
  RemoveBodyFromWorld(*b);
  // Its colliders stay registered and are placed again, without it, at the next sync.
  for (auto& e : colliders_) {
    if (e->attached != b) continue;
    if (!e->inCompound && e->placed && e->object) world_->removeCollisionObject(e->object.get());
    e->attached = nullptr;
    e->inCompound = false;
    e->placed = false;
  }
  // The body and its compound go first because the compound points at the child shapes freed in
  // the loop below.
  b->body.reset();
  b->compound.reset();
  for (auto& e : colliders_) {
    if (!e->placed) {
      e->object.reset();
      e->shape.reset();
    }
  }
  body.entry_ = nullptr;
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(),
                             [&](const auto& owned) { return owned.get() == b; }));
  structureDirty_ = true;
}

// A key packs two collider ids, so 3 and 7 in its halves give 0x0000000300000007, which both id 3
// and id 7 match. Without an exits list the trigger pairs vanish silently; collision pairs do so
// either way.
void PhysicsWorld::DropPairsOf(std::uint32_t id, std::vector<Pair>* exits) {
  auto involves = [id](std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
  };
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    if (!involves(it->first)) {
      ++it;
      continue;
    }
    if (exits) exits->push_back(it->second);
    it = triggerPairs_.erase(it);
  }
  std::erase_if(collisionPairs_, [&](const auto& kv) { return involves(kv.first); });
}

// ---- placement in the Bullet world ----

void PhysicsWorld::Place(ColliderEntry& e) {
  e.shape = detail::MakeShape(e.geometry, e.scale);
  e.placed = true;
  // A solid collider on a body gets no object of its own. It waits in children until SyncBody
  // rebuilds the compound.
  if (e.attached && !e.trigger && !e.controller) {
    e.inCompound = true;
    e.attached->children.push_back(&e);
    e.attached->compoundDirty = true;
    return;
  }
  e.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *e.object;
  o.setCollisionShape(e.shape.get());
  o.setUserIndex(detail::kColliderProxy);
  o.setUserPointer(&e);
  o.setFriction(e.friction);
  o.setRestitution(e.bounciness);
  o.setWorldTransform(detail::ShapePose(e));
  if (e.trigger || e.controller) {
    o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet's filter needs both sides to agree, so mask zero pairs these with nothing in the
    // simulation.
    world_->addCollisionObject(&o, detail::kQueryGroup, 0);
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world_->addCollisionObject(&o, detail::kStaticGroup, detail::kBodyGroup);
  }
}

// Also forgets the attachment, so a caller about to place the entry again must set attached after
// this. Taking out one child removes the whole body from the world until SyncBody puts it back.
void PhysicsWorld::Unplace(ColliderEntry& e) {
  if (!e.placed) return;
  if (e.inCompound) {
    BodyEntry& b = *e.attached;
    // Out of the world until the compound is rebuilt, so Bullet never sees the freed shape.
    RemoveBodyFromWorld(b);
    EraseValue(b.children, &e);
    b.compoundDirty = true;
    structureDirty_ = true;
  } else if (e.object) {
    world_->removeCollisionObject(e.object.get());
  }
  e.object.reset();
  e.shape.reset();
  e.placed = false;
  e.inCompound = false;
  e.attached = nullptr;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyEntry& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::AddBodyToWorld(BodyEntry& b) {
  btRigidBody& body = *b.body;
  const Rigidbody& rb = *b.rb;
  const btTransform pose = detail::BodyPose(rb);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  if (b.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    b.compound->calculateLocalInertia(b.mass, inertia);
    body.setMassProps(b.mass, inertia);
    // The component's velocities carry over, so a body taken out for a rebuild or switched from
    // kinematic resumes with them.
    body.setLinearVelocity(detail::ToBt(rb.velocity_));
    body.setAngularVelocity(detail::ToBt(rb.angularVelocity_));
    body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
  // A Bullet body has one friction and one restitution, so the first child's material stands for
  // the whole compound.
  if (!b.children.empty()) {
    const ColliderEntry& first = *b.children.front();
    body.setFriction(first.friction);
    body.setRestitution(first.bounciness);
  }
  // Flags and mass are set before this, since Bullet sorts bodies into static and moving on entry.
  world_->addRigidBody(&body, detail::kBodyGroup, detail::kBodyGroup | detail::kStaticGroup);
  b.inWorld = true;
  b.stamp = detail::ChainStamp(rb.transform());
  b.ownVersion = rb.transform().version();
}

// Children are stored relative to the body: unrotated, a body at (10, 0, 0) and a collider at (12,
// 1, 0) give (2, 1, 0). Child i of the compound must stay children[i], as SyncBody updates them by
// index.
void PhysicsWorld::RebuildCompound(BodyEntry& b) {
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  const btTransform toBody = detail::BodyPose(*b.rb).inverse();
  for (ColliderEntry* c : b.children) {
    compound->addChildShape(toBody * detail::ShapePose(*c), c->shape.get());
  }
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  b.compoundDirty = false;
  b.childPosesDirty = false;
}

// ---- sync of transforms and fields ----

void PhysicsWorld::SyncForQuery() {
  // An unchanged count means no transform moved since the last sync, leaving just new colliders
  // and unfinished bodies to look at.
  if (structureDirty_ || seenChanges_ != Transform::changeCount()) {
    SyncAll();
    return;
  }
  // Fields set just after AddComponent are read until the next step.
  for (ColliderEntry* e : fresh_) SyncCollider(*e);
  for (auto& b : bodies_) {
    if (b->compoundDirty || b->childPosesDirty) SyncBody(*b);
  }
}

// A shortcut past the full sync for callers that move one object. It holds only if the world was
// current before the move; otherwise the early return leaves the dirty flag or the differing count
// for the next query to act on.
void PhysicsWorld::SyncMovedSubtree(GameObject& root, unsigned long long changesBefore) {
  if (structureDirty_ || changesBefore != seenChanges_) return;  // a full sync is due anyway
  for (GameObject* go : root.Subtree()) {
    for (Collider* c : go->GetComponents<Collider>()) {
      if (c->entry_) SyncCollider(*c->entry_);
    }
  }
  for (auto& b : bodies_) {
    if (b->childPosesDirty || b->rb->transform().IsChildOf(root.transform())) SyncBody(*b);
  }
  seenChanges_ = Transform::changeCount();
}

void PhysicsWorld::SyncAll() {
  const bool reattach = structureDirty_;
  for (auto& e : colliders_) {
    if (reattach) e->stamp = 0;  // finds its rigid body again
    SyncCollider(*e);
  }
  for (auto& b : bodies_) SyncBody(*b);
  // Cleared after the loops, since Unplace can set it again while they run.
  structureDirty_ = false;
  seenChanges_ = Transform::changeCount();
}

void PhysicsWorld::SyncCollider(ColliderEntry& e) {
  Collider& c = *e.collider;
  const Transform& t = c.transform();
  const std::uint64_t stamp = detail::ChainStamp(t);
  const bool moved = stamp != e.stamp || !e.placed;
  BodyEntry* attached = e.attached;
  Vector3 scale = e.scale;
  // The body and scale are looked up afresh only for an unplaced collider or a changed transform
  // chain; SyncAll zeroes the stamp to force this after a body comes or goes.
  if (moved) {
    Rigidbody* rb = e.controller ? nullptr : c.attachedRigidbody();
    attached = rb ? rb->entry_ : nullptr;
    scale = t.lossyScale();
  }
  const ShapeDesc geometry = c.shape();
  const bool trigger = c.isTrigger && !e.controller;
  e.stamp = stamp;
  if (!e.placed || geometry != e.geometry || trigger != e.trigger || scale != e.scale ||
      attached != e.attached || c.material.friction != e.friction ||
      c.material.bounciness != e.bounciness) {
    Unplace(e);
    e.geometry = geometry;
    e.trigger = trigger;
    e.scale = scale;
    e.attached = attached;
    e.friction = c.material.friction;
    e.bounciness = c.material.bounciness;
    Place(e);
    return;
  }
  if (moved) UpdatePose(e);
}

void PhysicsWorld::UpdatePose(ColliderEntry& e) {
  if (e.inCompound) {
    e.attached->childPosesDirty = true;
    return;
  }
  e.object->setWorldTransform(detail::ShapePose(e));
  world_->updateSingleAabb(e.object.get());
}

void PhysicsWorld::SyncBody(BodyEntry& b) {
  const Rigidbody& rb = *b.rb;
  const bool kinematic = rb.isKinematic;
  const float mass = std::max(rb.mass, 1e-4f);
  // These changes need the body out of the world while shape, flags and mass are replaced. A
  // kinematic body's mass is ignored until it turns dynamic. A body with no children stays out.
  if (b.compoundDirty || kinematic != b.kinematic || (!kinematic && mass != b.mass)) {
    RemoveBodyFromWorld(b);
    if (b.compoundDirty) RebuildCompound(b);
    b.kinematic = kinematic;
    b.mass = mass;
    if (!b.children.empty()) AddBodyToWorld(b);
    return;
  }
  if (!b.inWorld) return;
  btRigidBody& body = *b.body;
  const Transform& t = rb.transform();
  if (b.childPosesDirty) {
    const btTransform toBody = detail::BodyPose(rb).inverse();
    for (size_t i = 0; i < b.children.size(); ++i) {
      const btTransform local = toBody * detail::ShapePose(*b.children[i]);
      // When the body itself moves, its children are flagged too though their local poses stay the
      // same, so this skips needless updates.
      if (!SamePose(local, b.compound->getChildTransform(static_cast<int>(i)))) {
        b.compound->updateChildTransform(static_cast<int>(i), local, true);
      }
    }
    b.childPosesDirty = false;
    world_->updateSingleAabb(&body);
  }
  if (kinematic) {
    // The whole chain counts here, so a kinematic body follows a moving parent, unlike the dynamic
    // case below.
    const std::uint64_t stamp = detail::ChainStamp(t);
    if (stamp == b.stamp) return;
    b.stamp = stamp;
    // Only the current pose: Bullet derives the kinematic velocity from the last one.
    body.setWorldTransform(detail::BodyPose(rb));
    world_->updateSingleAabb(&body);
  } else if (t.version() != b.ownVersion) {
    // Code set the body's own transform: a teleport. A moving parent is no reason.
    b.ownVersion = t.version();
    const btTransform pose = detail::BodyPose(rb);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
    world_->updateSingleAabb(&body);
  }
}

// ---- stepping ----

void PhysicsWorld::ApplyMotion(float step) {
  const btVector3 gravity = detail::ToBt(gravity_);
  for (auto& b : bodies_) {
    Rigidbody& rb = *b->rb;
    if (b->dynamic()) {
      btRigidBody& body = *b->body;
      // Bullet scales velocity by (1 - damping)^step, so this gives exp(-drag * step): drag 1 at a
      // step of 0.02 keeps about 98% of the speed.
      body.setDamping(1.0f - std::exp(-std::max(0.0f, rb.drag)),
                      1.0f - std::exp(-std::max(0.0f, rb.angularDrag)));
      body.setGravity(rb.useGravity ? gravity : btVector3(0, 0, 0));
      const float turn = rb.freezeRotation ? 0.0f : 1.0f;
      body.setAngularFactor(btVector3(turn, turn, turn));
      // A set velocity replaces Bullet's, then queued changes add to it: an acceleration of 10
      // over a step of 0.02 adds 0.2.
      btVector3 v = rb.velocitySet_ ? detail::ToBt(rb.velocity_) : body.getLinearVelocity();
      v += detail::ToBt(rb.pendingVelocityChange_ + rb.pendingAcceleration_ * step);
      if (rb.freezeRotation) {
        body.setAngularVelocity(btVector3(0, 0, 0));
      } else if (rb.angularVelocitySet_) {
        body.setAngularVelocity(detail::ToBt(rb.angularVelocity_));
      }
      if (rb.velocitySet_ || rb.angularVelocitySet_ || v != body.getLinearVelocity()) {
        body.setLinearVelocity(v);
        body.activate(true);
      }
      b->preStepVelocity = detail::FromBt(body.getLinearVelocity());
    }
    // Cleared for kinematic bodies too, or queued forces would pile up and fire once they turned
    // dynamic.
    rb.velocitySet_ = rb.angularVelocitySet_ = false;
    rb.pendingAcceleration_ = rb.pendingVelocityChange_ = Vector3(0.0f);
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& b : bodies_) {
    if (!b->dynamic()) continue;
    const btRigidBody& body = *b->body;
    Rigidbody& rb = *b->rb;
    rb.velocity_ = detail::FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = detail::FromBt(body.getAngularVelocity());
    Transform& t = rb.transform();
    const btTransform& pose = body.getWorldTransform();
    if (!SamePose(pose, detail::BodyPose(rb))) {
      t.SetPositionAndRotation(detail::FromBt(pose.getOrigin()),
                               detail::FromBt(pose.getRotation()));
    }
    // Marks the write above as the world's own, so SyncBody doesn't mistake it for a teleport.
    b->ownVersion = t.version();
  }
}

void PhysicsWorld::OnFixedStep(float step) {
  SyncAll();
  ApplyMotion(step);
  // Zero substeps makes Bullet advance by exactly this step, with no leftover time or
  // interpolation.
  world_->stepSimulation(step, 0);
  WriteBack();
  fresh_.clear();
}

// ---- settings ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Log::Warning("layers are 0 to 31; IgnoreLayerCollision ignored");
    return;
  }
  // Both rows change together so the matrix stays symmetric and LayersCollide can read just one:
  // ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    collideMask_[a] &= ~(1u << b);
    collideMask_[b] &= ~(1u << a);
  } else {
    collideMask_[a] |= 1u << b;
    collideMask_[b] |= 1u << a;
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // A layer outside 0 to 31 has no row and collides with everything.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return ((collideMask_[a] >> b) & 1u) != 0;
}

void PhysicsWorld::SetGravity(Vector3 value) {
  // Bodies opt out of world gravity, so they pick up the new value from gravity_ at the next
  // ApplyMotion.
  gravity_ = value;
  world_->setGravity(detail::ToBt(value));
}

}  // namespace engine
