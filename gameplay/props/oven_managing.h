#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class BabyBoyManager;

class OvenManaging : public engine::Behaviour {
 public:
  bool isOpen = false;
  bool isOnFire = false;
  bool ovenIsFull = false;

  virtual void OpenUpOvenDoor() = 0;
  virtual void CloseUpOvenDoor() = 0;
  virtual void PutBabyInTheOven(BabyBoyManager& baby) = 0;
};

}  // namespace game
