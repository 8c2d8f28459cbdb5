#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

// The fridge. Its door turns about its local Y axis between its closed
// angles, read at the first opening, and those plus `openAngle`.
class TlajaManaging : public engine::Behaviour {
 public:
  bool isOpened = false;
  bool autoClose = false;
  engine::Ref<engine::Transform> doorTR;
  float autoCloseDelay = 90.0f;
  float openAngle = 90.0f;

  virtual void OpenTheFrigo();
  virtual void CloseTheFrigo();

 private:
  // Every opening with autoClose starts one; none is cancelled.
  engine::Routine AutoCloseRoutine();
  void SwingTo(float extraYaw);

  std::optional<engine::Vector3> closedAngles_;
};

}  // namespace game
