#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace game {

// A house door that the hub opens and closes and the level scripts lock.
class DoorManaging : public engine::Behaviour {
 public:
  bool isLocked = false;
  bool isCloseable = true;
  // Taken by a door that cannot be closed again, so that the hub's ray no longer finds it.
  int afterOpenLayer = 0;
  bool isOpened = false;
  engine::Vector3 openedRotValues{0.0f};  // local Euler angles
  engine::Vector3 closedRotValues{0.0f};
  int defaultLayer = 8;

  // Scripts open and close doors whatever the lock and the layer.
  virtual void OpenTheDoor();
  virtual void CloseThedoor();

 private:
  void TriggerOpenEvents();
  void CheckLevelProgress();
};

}  // namespace game
