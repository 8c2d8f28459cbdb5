#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class BaseballBatManaging : public engine::Behaviour {
 public:
  virtual bool PickTheBaseBallBat(engine::Transform& holdPoint) = 0;
  virtual void DropTheBaseBat() = 0;
  virtual void SlapWithBaseballBat() = 0;
};

}  // namespace game
