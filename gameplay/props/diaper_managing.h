#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

// The diaper on its support on the changing table.
class DiaperManaging : public engine::Behaviour {
 public:
  bool isPicked = false;

  // False when the diaper was not taken.
  virtual bool PickTheDiaper(engine::Transform& holdPoint) = 0;
  virtual void DropTheDiaper() = 0;
};

}  // namespace game
