#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class BabyBoyManager;

class ChangingTableManaging : public engine::Behaviour {
 public:
  bool changingDeskIsFull = false;

  virtual void PutBabyOnChangingDesk(BabyBoyManager& baby) = 0;
};

}  // namespace game
