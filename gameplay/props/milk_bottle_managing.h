#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

// The milk bottle: carried to a hungry baby.
class MilkBottleManaging : public engine::Behaviour {
 public:
  // May refuse the pick, and then declares the hands empty itself.
  virtual void PickTheBottle(engine::Transform& holdPoint) = 0;
  virtual void DropTheBottle() = 0;
};

}  // namespace game
