/*
 * Moves an upright capsule by sweeping it through the physics world rather than simulating it.
 * Move frees the capsule from overlaps, then Attempt raises it, slides it across and lowers it,
 * with Advance stopping each leg short of obstacles by skinWidth. When a try with a step does not
 * end on walkable ground, Move repeats it from the same origin without one. The transform is
 * written once, at the end, and the flags gathered on the way set isGrounded_ for the next move.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

constexpr float kMinMove = 1e-5f;
constexpr int kSlideIterations = 4;

// How far the capsule can go from `from` along the unit `direction`, up to
// `distance`, keeping `skin` off what it meets.
float Advance(PhysicsWorld& world, const CharacterController& cc, Vector3 from, Vector3 direction,
              float distance, float skin, PhysicsWorld::SweepHit* hit) {
  PhysicsWorld::SweepHit h;
  // The sweep reaches past the goal by the skin, so a wall just beyond it still shortens the move.
  // With distance 1 and skin 0.08, a hit at 0.5 allows 0.42 and a hit at 0.05 allows 0.
  if (!world.SweepController(cc, from, from + direction * (distance + skin), h)) return distance;
  if (hit) *hit = h;
  return std::clamp(h.distance - skin, 0.0f, distance);
}

}  // namespace

Vector3 CharacterController::Slide(Vector3 c, Vector3 motion, bool falling, float ledgeTop,
                                   int& flags) {
  PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
  // The cosine turns the slope limit into a least normal.y: at 45 degrees, about 0.707.
  const float walkable = std::cos(glm::radians(slopeLimit));
  Vector3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < kMinMove) break;
    const Vector3 direction = remaining / length;
    PhysicsWorld::SweepHit hit;
    // Advance leaves hit untouched when the way is free, so a negative distance afterwards means
    // no hit.
    hit.distance = -1.0f;
    const float travel = Advance(world, *this, c, direction, length, skinWidth, &hit);
    c += direction * travel;
    if (hit.distance < 0.0f) break;
    Vector3 normal = hit.normal;
    // A stair's edge under the capsule's round bottom is ground, not a slope.
    if (normal.y >= walkable || (falling && normal.y > 0.0f && hit.point.y <= ledgeTop)) {
      if (falling) {
        flags |= CollisionFlags::Below;
        break;
      }
    } else {
      flags |= normal.y < -walkable ? CollisionFlags::Above : CollisionFlags::Sides;
      // Walking, a steep surface acts as an upright wall; falling, it is slid down.
      const Vector3 flat(normal.x, 0.0f, normal.z);
      // A normal that is almost vertical has no usable horizontal part to normalize, so it is kept
      // as it is.
      if (!falling && glm::length(flat) > 1e-4f) normal = glm::normalize(flat);
    }
    remaining = direction * (length - travel);
    // Removing the part along the normal leaves motion along the surface for the next pass; on a
    // walkable slope this carries the capsule uphill.
    remaining -= normal * glm::dot(remaining, normal);
  }
  return c;
}

Vector3 CharacterController::Attempt(Vector3 c, float feet, Vector3 motion, float step,
                                     int& flags) {
  PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
  // Up by the step and any upward motion, across, then down again.
  const float rise = step + std::max(0.0f, motion.y);
  float risen = 0.0f;
  if (rise > 0.0f) {
    PhysicsWorld::SweepHit hit;
    hit.distance = -1.0f;
    risen = Advance(world, *this, c, axes::kUp, rise, skinWidth, &hit);
    if (hit.distance >= 0.0f && motion.y > 0.0f) flags |= CollisionFlags::Above;
    c.y += risen;
  }
  c = Slide(c, Vector3(motion.x, 0.0f, motion.z), false, 0.0f, flags);
  // Only the step is taken back, not the upward motion: with step 0.3 and motion.y 0.5 a free rise
  // of 0.8 is followed by a drop of 0.3. A low ceiling that cuts the rise to 0.2 also cuts the
  // drop to 0.2.
  const float drop = std::min(risen, step) + std::max(0.0f, -motion.y);
  // Without a step, minus infinity makes the ledge test in Slide fail for every contact point.
  const float ledgeTop = step > 0.0f ? feet + step : -std::numeric_limits<float>::infinity();
  return Slide(c, axes::kDown * drop, true, ledgeTop, flags);
}

int CharacterController::Move(Vector3 motion) {
  if (!isActiveAndEnabled() || glm::length(motion) < kMinMove) {
    // A negligible move keeps the previous flags and grounded state; only the velocity is cleared.
    velocity_ = Vector3(0.0f);
    return collisionFlags_;
  }
  PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
  world.SyncForQuery();
  Transform& t = transform();
  const Vector3 offset = t.rotation() * (center * t.lossyScale());
  const Vector3 start = t.position() + offset;
  const Vector3 origin = world.Depenetrate(*this, start);
  const Vector3 scale = glm::abs(t.lossyScale());
  // A capsule is at least as tall as its two round ends: height 0.5 with radius 0.5 at scale 1
  // puts the feet 0.5 below the centre, not 0.25.
  const float feet =
      origin.y - 0.5f * std::max(height * scale.y, 2.0f * radius * std::max(scale.x, scale.z));
  const bool walking = glm::length(Vector3(motion.x, 0.0f, motion.z)) >= kMinMove;
  const bool stepping = isGrounded_ && walking && stepOffset > 0.0f;
  int flags = CollisionFlags::None;
  Vector3 c = Attempt(origin, feet, motion, stepping ? stepOffset : 0.0f, flags);
  // A step that does not end on walkable ground was no step: a wall's top edge, say.
  if (stepping && !(flags & CollisionFlags::Below)) {
    flags = CollisionFlags::None;
    c = Attempt(origin, feet, motion, 0.0f, flags);
  }

  // Compared with start rather than origin, so a push out of an overlap reaches the transform even
  // if the move itself got nowhere.
  if (c != start) {
    const unsigned long long changesBefore = Transform::changeCount();
    t.SetPosition(c - offset);
    world.SyncMovedSubtree(gameObject(), changesBefore);
  }
  const float dt = Time::deltaTime;
  velocity_ = dt > 0.0f ? (c - start) / dt : Vector3(0.0f);
  collisionFlags_ = flags;
  isGrounded_ = (flags & CollisionFlags::Below) != 0;
  return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  const float dt = Time::deltaTime;
  // Fall speed builds up over calls and speed.y is ignored. With gravity -10 and a delta of 0.02,
  // the first call reaches -0.2 and asks for a drop of 0.004.
  fallSpeed_ += Engine::Current().Module<PhysicsWorld>().gravity().y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (isGrounded_) fallSpeed_ = 0.0f;
  return isGrounded_;
}

}  // namespace engine
