/*
 * Holds the table's full flag and the pose at which it lays the baby.
 */
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace game {

class BabyBoyManager;

class ChangingTableManaging : public engine::Behaviour {
 public:
  // In world space, since the baby gets no parent here.
  engine::Vector3 babyDeskPosition{-4.95f, 1.01f, -1.145f};
  engine::Vector3 babyRotation{-75.0f, 0.0f, 0.0f};
  bool changingDeskIsFull = false;

  virtual void PutBabyOnChangingDesk(BabyBoyManager& baby);

 private:
  void CheckLevelProgress();
};

}  // namespace game
