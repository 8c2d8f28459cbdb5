#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// Where the diaper lies on the changing table.
class DiaperSupportManaging : public engine::Behaviour {
 public:
  bool isDiaperON = true;

  virtual void PutTheDiaperBackOnTable() = 0;
};

}  // namespace game
