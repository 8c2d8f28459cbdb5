#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// The bed the player looks under; only the level script gets him out.
class BigBedManaging : public engine::Behaviour {
 public:
  virtual void LookUnderbed() = 0;
};

}  // namespace game
