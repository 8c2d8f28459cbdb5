#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class BearToyManaging : public engine::Behaviour {
 public:
  virtual bool PickUpTheBear(engine::Transform& holdPoint) = 0;
  virtual void DropTheBearToy() = 0;
};

}  // namespace game
