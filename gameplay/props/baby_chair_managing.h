/*
 * Holds a chair's seat pose and full flag, and the call that seats the baby.
 */
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace game {

class BabyBoyManager;

class BabyChairManaging : public engine::Behaviour {
 public:
  engine::Vector3 babySeatPosition{0.027f, 0.41f, 0.085f};  // relative to the chair
  // Euler angles, local to the chair like the position.
  engine::Vector3 babyRotation{0.0f};
  bool chairIsFull = false;

  virtual void PutDownTheBaby(BabyBoyManager& baby);
};

}  // namespace game
