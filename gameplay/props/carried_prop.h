#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A local pose under a hold point; the rotation in Euler degrees.
struct HoldPose {
  engine::Vector3 position{0.0f};
  engine::Vector3 rotation{0.0f};
};

// Empties the hub's hands only when they hold `object`: scripts drop things
// that the player may not hold, and the player's own item must stay held.
void DeclareDropIfHeld(const engine::GameObject& object);

// The pick and drop of a thing carried in one hand: the bottle, the diaper,
// the bear toy, the weapons and the monsters.
class CarriedProp : public engine::Behaviour {
 public:
  bool isPicked = false;

  // Landing: a dropped thing still under the hand leaves it at its first collision.
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  enum class Release { Now, OnLanding };

  // Parents to the hold point keeping the world pose, makes the body
  // kinematic, moves to the held layer, brings the pose in over `seconds`
  // (at once for 0) and plays "PickingItem".
  void PickTo(engine::Transform& holdPoint, engine::Rigidbody* body, int heldLayer,
              const HoldPose& pose, float seconds);
  void TweenTo(const HoldPose& pose, float seconds);
  // Frees the thing on `freeLayer` with a dynamic body and empties the hands if they held it.
  void DropFree(engine::Rigidbody* body, int freeLayer, Release release);
};

}  // namespace game
