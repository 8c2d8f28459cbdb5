#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace game {

// The bed the player looks under; only the level script gets him out.
class BigBedManaging : public engine::Behaviour {
 public:
  int defaultLayer = 8;
  int inUseLayer = 0;
  engine::Vector3 underBedPlayerPosition{-3.67f, 2.1f, -0.17f};
  engine::Vector3 underBedPlayerRotation{0.0f, 95.0f, 0.0f};
  engine::Vector3 underBedCameraRotation{0.0f, 10.0f, 0.0f};  // the player's first child, local
  engine::Vector3 outOfBedPlayerPosition{-4.04f, 3.4f, 1.08f};
  engine::Vector2 outOfBedPlayerRotation{0.0f, 160.0f};  // Euler x and y; z is 0

  virtual void LookUnderbed();
  void GetOutOfUnderBed();
};

}  // namespace game
