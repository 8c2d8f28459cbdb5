#pragma once

#include <functional>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace game {

// Seats the player on the sofa or at the gaming PC and gets him up again. The
// player is the camera's parent; the camera is his first child.
class PlayerSeat {
 public:
  struct Pose {
    engine::Vector3 position;        // world
    engine::Vector3 rotation;        // world Euler angles
    engine::Vector3 cameraRotation;  // the camera's local Euler angles
    float fieldOfView;
  };

  void Sit(engine::Transform& player, const Pose& pose);
  // Ends the seating tweens where they stand, so that none of them goes on
  // moving the freed player or narrowing the view; then gives the view back
  // and hides the hub's stand-up button.
  void StandUp(engine::Transform& player);

  // The seats' delayed report: 5 to 8 s of game time after the player sat.
  static float ReportDelay();
  static engine::Routine ReportAfter(float seconds, std::function<void()> report);

 private:
  void KillTweens();

  std::vector<engine::Tween> tweens_;
};

}  // namespace game
