#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class GamingPCManaging : public engine::Behaviour {
 public:
  virtual void PlayGameOnComputer(engine::Transform& player) = 0;
  virtual void GetOutOfComputer(engine::Transform& player) = 0;
};

}  // namespace game
