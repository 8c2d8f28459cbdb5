/*
 * Answers geometric queries: rays, box overlaps, the character controller's sweeps and the push
 * that frees it from overlaps. Bullet reports collision objects and child indices, which
 * PhysicsWorld::Resolve turns into the collider entries that filters and results work with.
 * Raycast walks the broadphase with RayCandidates; the others run Bullet's contact or convex sweep
 * tests with callbacks that filter while they collect. Raycast and OverlapBox call SyncForQuery
 * themselves, while SweepController and Depenetrate rely on CharacterController::Move having done
 * so.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/character_controller.h"
#include "platform/physics/physics_entries.h"
#include "platform/physics/physics_world.h"

namespace engine {

using detail::ColliderEntry;

namespace {

// Far enough for any room; keeps an infinite distance from making NaNs.
constexpr float kMaxQueryDistance = 1.0e5f;

bool IsPlaced(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() !=
         detail::kNoProxy;
}

// For a compound, Bullet passes the child's index in m_triangleIndex. A plain shape brings no
// info, and the resulting -1 is handled by Resolve.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

struct RayHits : btCollisionWorld::ClosestRayResultCallback {
  RayHits(const btVector3& from, const btVector3& to, const PhysicsWorld& w, int m)
      : ClosestRayResultCallback(from, to), world(w), mask(m) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return IsPlaced(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderEntry* e = world.Resolve(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    // Returning the fraction unchanged keeps the ray at its present length, so a filtered collider
    // does not hide what lies behind it.
    if (!e || !detail::InMask(e->layer(), mask)) return m_closestHitFraction;
    entry = e;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

  const PhysicsWorld& world;
  int mask;
  ColliderEntry* entry = nullptr;
};

// Where the segment from + (to - from) t, t in [0, 1], enters a box; a start inside
// is no hit, as with Bullet's own ray tests.
bool RayBox(const btTransform& pose, const btVector3& half, const btVector3& from,
            const btVector3& to, btScalar& t, btVector3& normal) {
  // The ray is moved into the box's frame, where the faces are axis-aligned and each axis can be
  // clipped by itself.
  const btVector3 o = pose.invXform(from);
  const btVector3 d = pose.getBasis().transpose() * (to - from);
  btScalar enter = 0, leave = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces misses if it runs outside them; otherwise the axis sets
    // no bound, and the division by almost zero is avoided.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - o[i]) / d[i];
    btScalar t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // The face crossed last on the way in is the one hit. On one axis with half extent 1, going
    // from -3 to 1 gives t1 = 0.5 and t2 = 1, so the ray enters halfway.
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // No axis raised enter above 0, so the segment starts inside the box or on its surface.
  if (axis < 0) return false;
  btVector3 local(0, 0, 0);
  // The normal faces against the ray along the entry axis.
  local[axis] = d[axis] > 0 ? -1 : 1;
  t = enter;
  normal = pose.getBasis() * local;
  return true;
}

bool RaySphere(const btVector3& centre, btScalar radius, const btVector3& from, const btVector3& to,
               btScalar& t, btVector3& normal) {
  const btVector3 d = to - from;
  const btVector3 m = from - centre;
  // Solves a t² + 2 b t + c = 0 for the distance to the centre to equal the radius. For radius 1
  // at the origin and a ray from x = -3 to 1: a = 16, b = -12, c = 8, so disc = 16 and t = (12 -
  // 4) / 16 = 0.5, at x = -1.
  const btScalar c = m.dot(m) - radius * radius;
  const btScalar b = m.dot(d);
  const btScalar a = d.dot(d);
  // Also rejects a segment of no length, where b is 0, before the division by a. What remains has
  // c > 0 and b < 0, so the smaller root below is positive.
  if (c <= 0 || b >= 0) return false;  // inside, or heading away
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return false;
  normal = (m + d * t) / radius;
  return true;
}

// Walks the broadphase along a ray: boxes and spheres are tested exactly here,
// other shapes and compounds go through Bullet.
struct RayCandidates : btBroadphaseRayCallback {
  RayCandidates(const btVector3& f, const btVector3& t, const PhysicsWorld& w, int m)
      : from(f), to(t), world(w), mask(m) {
    btVector3 direction = to - from;
    // Bullet's broadphase needs the ray's length, inverse direction and signs filled in by the
    // caller. The division needs from and to to differ, which Raycast's checks on direction and
    // distance are there to provide.
    m_lambda_max = direction.length();
    direction /= m_lambda_max;
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
  }

  // Candidates need not come in order of distance, so each is compared with the best so far.
  // Returning true goes on with the walk.
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == detail::kColliderProxy) {
      auto* e = static_cast<ColliderEntry*>(o->getUserPointer());
      if (!detail::InMask(e->layer(), mask)) return true;
      const btCollisionShape& shape = *o->getCollisionShape();
      btScalar t = 0;
      btVector3 normal;
      bool exact = true, found = false;
      if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The extents with margin are the full box.
        found = RayBox(o->getWorldTransform(),
                       static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), from, to,
                       t, normal);
      } else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        found =
            RaySphere(o->getWorldTransform().getOrigin(),
                      static_cast<const btSphereShape&>(shape).getRadius(), from, to, t, normal);
      } else {
        exact = false;
      }
      if (exact) {
        // fraction starts at 1 and the test is strict, so a surface exactly at the ray's end is no
        // hit, and the first of two equal hits stays.
        if (found && t < fraction) Take(e, t, normal);
        return true;
      }
    } else if (o->getUserIndex() != detail::kBodyProxy) {
      return true;
    }
    // A body's compound can hold children on different layers, so the mask is applied to each
    // child in RayHits rather than to the whole object.
    RayHits hits(from, to, world, mask);
    // Starting from the best fraction lets Bullet skip anything farther than the current hit.
    hits.m_closestHitFraction = fraction;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), o,
                                    o->getCollisionShape(), o->getWorldTransform(), hits);
    if (hits.entry && hits.m_closestHitFraction < fraction) {
      Take(hits.entry, hits.m_closestHitFraction, hits.m_hitNormalWorld);
    }
    return true;
  }

  void Take(ColliderEntry* e, btScalar t, const btVector3& normal) {
    entry = e;
    fraction = t;
    hitNormal = normal;
  }

  btVector3 from, to;
  const PhysicsWorld& world;
  int mask;
  ColliderEntry* entry = nullptr;
  btScalar fraction = 1;
  btVector3 hitNormal{0, 0, 0};
};

// Everything a probe object overlaps, resolved to colliders that pass `accept`.
template <class Accept>
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const PhysicsWorld& w, const btCollisionObject& p, float d, Accept a)
      : world(w), probe(p), maxDistance(d), accept(a) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != &probe && IsPlaced(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > maxDistance) return 0;
    const bool probeFirst = w0->getCollisionObject() == &probe;
    ColliderEntry* e = world.Resolve(
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(), probeFirst ? i1 : i0);
    if (!e || !accept(*e)) return 0;
    // One collider can give several contact points but is listed once.
    if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
    // The normal on the other object points at the probe.
    const btVector3 out = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // Since deepest starts at 0, only true penetration, a negative distance, sets push; mere
    // touching leaves it zero.
    if (cp.getDistance() < deepest) {
      deepest = cp.getDistance();
      push = out;
    }
    return 0;
  }

  const PhysicsWorld& world;
  const btCollisionObject& probe;
  float maxDistance;
  Accept accept;
  std::vector<ColliderEntry*> found;
  float deepest = 0.0f;
  btVector3 push{0, 0, 0};
};

// What stops a controller: solid colliders whose layers collide with its own.
struct Obstacle {
  bool operator()(const ColliderEntry& e) const {
    return &e != &self && !e.trigger && world.LayersCollide(self.layer(), e.layer());
  }
  const PhysicsWorld& world;
  const ColliderEntry& self;
};

struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
  ControllerSweep(const btVector3& from, const btVector3& to, const PhysicsWorld& w,
                  const ColliderEntry& s)
      : ClosestConvexResultCallback(from, to), world(w), self(s), direction(to - from) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self.object.get() && IsPlaced(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    ColliderEntry* e = world.Resolve(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    if (!e || !Obstacle{world, self}(*e)) return m_closestHitFraction;
    // Needed in world space just for the test below; the base class gets the unchanged result and
    // converts the normal itself.
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces it is moving along or away from do not stop it.
    if (normal.dot(direction) >= 0) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }

  const PhysicsWorld& world;
  const ColliderEntry& self;
  btVector3 direction;
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(length > 1e-8f) || !(maxDistance > 0.0f)) return false;
  SyncForQuery();
  const float distance = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = detail::ToBt(origin);
  const btVector3 to = detail::ToBt(origin + direction / length * distance);
  RayCandidates ray(from, to, *this, layerMask);
  broadphase_->rayTest(from, to, ray);
  if (!ray.entry) return false;
  hit.collider = ray.entry->collider;
  hit.point = detail::FromBt(from.lerp(to, ray.fraction));
  hit.normal = glm::normalize(detail::FromBt(ray.hitNormal));
  // The fraction is of the capped distance: 0.25 of a ray of 10 units is 2.5.
  hit.distance = ray.fraction * distance;
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                Quaternion orientation, int layerMask) {
  SyncForQuery();
  // Negative extents are mirrored and flat ones given a little thickness: (0, -2, 1) becomes
  // (0.0001, 2, 1).
  btBoxShape box(detail::ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(detail::ToBt(center, glm::normalize(orientation)));
  // A limit of 0 takes touching and overlapping colliders, not those merely close by.
  Overlaps overlaps(*this, probe, 0.0f, [layerMask](const ColliderEntry& e) {
    return detail::InMask(e.layer(), layerMask);
  });
  world_->contactTest(&probe, overlaps);
  std::vector<Collider*> out;
  for (ColliderEntry* e : overlaps.found) out.push_back(e->collider);
  return out;
}

bool PhysicsWorld::SweepController(const CharacterController& controller, Vector3 from, Vector3 to,
                                   SweepHit& hit) {
  const ColliderEntry* self = controller.entry_;
  // A controller that is not in the world meets nothing, so Advance then grants the full distance.
  if (!self || !self->object) return false;
  // The rotation is identity at both ends, so the capsule stays upright however its object is
  // turned.
  const btTransform start = detail::ToBt(from, IdentityRotation());
  const btTransform end = detail::ToBt(to, IdentityRotation());
  ControllerSweep sweep(start.getOrigin(), end.getOrigin(), *this, *self);
  // The cast relies on the controller's shape being convex, as a capsule is.
  world_->convexSweepTest(static_cast<const btConvexShape*>(self->shape.get()), start, end, sweep,
                          0.0f);
  if (!sweep.hasHit()) return false;
  // A fraction of 0.5 on a sweep of 1.08 gives 0.54, from which Advance then takes the skin.
  hit.distance = sweep.m_closestHitFraction * glm::length(to - from);
  hit.normal = glm::normalize(detail::FromBt(sweep.m_hitNormalWorld));
  hit.point = detail::FromBt(sweep.m_hitPointWorld);
  return true;
}

Vector3 PhysicsWorld::Depenetrate(const CharacterController& controller, Vector3 centre) {
  ColliderEntry* self = controller.entry_;
  if (!self || !self->object) return centre;
  btCollisionObject& object = *self->object;
  // The tests below move the controller's own collision object about, so its pose is kept here and
  // put back before returning; the caller gets just the new centre.
  const btTransform placed = object.getWorldTransform();
  constexpr int kPasses = 4;
  constexpr float kSlack = 1e-4f;
  // Each pass resolves the deepest contact alone, which may push the capsule into another
  // collider, hence the repeats. After the fourth pass the result is returned even if some overlap
  // remains.
  for (int pass = 0; pass < kPasses; ++pass) {
    object.setWorldTransform(detail::ToBt(centre, IdentityRotation()));
    Overlaps overlaps(*this, object, 0.0f, Obstacle{*this, *self});
    world_->contactTest(&object, overlaps);
    if (overlaps.deepest > -kSlack) break;
    // Pushes out by the depth plus the slack: a deepest distance of -0.05 moves the centre 0.0501
    // along push.
    centre += detail::FromBt(overlaps.push) * (kSlack - overlaps.deepest);
  }
  object.setWorldTransform(placed);
  return centre;
}

}  // namespace engine
