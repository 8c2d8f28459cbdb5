#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class ExtinguisherManaging : public engine::Behaviour {
 public:
  virtual bool PickTheExtinguisher(engine::Transform& holdPoint) = 0;
  virtual void DropTheExtingui() = 0;
};

}  // namespace game
