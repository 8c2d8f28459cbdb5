#pragma once

#include "platform/physics/collider.h"

namespace engine {

enum CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

// An upright capsule moved by code with collide-and-slide. It is no rigid body:
// it stops at static, kinematic and dynamic colliders whose layers collide with
// its own, counts as a body for triggers, and reads its transform at every move,
// so setting the transform teleports it. Its isTrigger does not apply.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Vector3 center{0.0f};
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees
  float skinWidth = 0.08f;   // the gap kept to surfaces

  // Moves by `motion` (world units); returns CollisionFlags bits.
  int Move(Vector3 motion);
  // Horizontal speed in units per second over Time::deltaTime, with gravity;
  // returns isGrounded().
  bool SimpleMove(Vector3 speed);
  bool isGrounded() const { return isGrounded_; }
  int collisionFlags() const { return collisionFlags_; }
  // What the last move achieved, per second.
  Vector3 velocity() const { return velocity_; }

  ShapeDesc shape() const override {
    return {ShapeKind::Capsule, center, Vector3(radius, height, 0.0f), 1};
  }

 private:
  // One try of a move from the capsule centre `start`, whose bottom is at `feet`.
  Vector3 Attempt(Vector3 start, float feet, Vector3 motion, float step, int& flags);
  // Collide and slide. Falling, it stops on walkable ground or on an edge no higher
  // than `ledgeTop`, and slides down steeper surfaces.
  Vector3 Slide(Vector3 start, Vector3 motion, bool falling, float ledgeTop, int& flags);

  bool isGrounded_ = false;
  int collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;
};

}  // namespace engine
