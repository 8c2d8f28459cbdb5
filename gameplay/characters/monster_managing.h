#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

// A tiger monster: carried like a prop, exploded by the baseball bat.
class MonsterManaging : public engine::Behaviour {
 public:
  // `instant` skips the pose tween (the jump scares).
  virtual bool PickTheMonster(engine::Transform& holdPoint, bool instant) = 0;
  virtual void DropTheMonster() = 0;
  virtual void ExplodeTheMonster(float delay) = 0;
};

}  // namespace game
