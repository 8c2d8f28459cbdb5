#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class BabyBoyManager;

class BabyChairManaging : public engine::Behaviour {
 public:
  bool chairIsFull = false;

  virtual void PutDownTheBaby(BabyBoyManager& baby) = 0;
};

}  // namespace game
