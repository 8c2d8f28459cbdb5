#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// A house door that the hub opens and closes and the level scripts lock.
class DoorManaging : public engine::Behaviour {
 public:
  bool isLocked = false;
  bool isCloseable = true;
  bool isOpened = false;

  virtual void OpenTheDoor() = 0;
  virtual void CloseThedoor() = 0;
};

}  // namespace game
