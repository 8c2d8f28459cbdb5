#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

// The magic wand that heals a baby in horror.
class MagicOrbManaging : public engine::Behaviour {
 public:
  virtual bool PickTheMagicWand(engine::Transform& holdPoint) = 0;
  virtual void DropTheMagicOrb() = 0;
  virtual void SlapWithMagicOrb() = 0;
};

}  // namespace game
