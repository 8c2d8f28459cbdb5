#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// A decoration that spins slowly about the world vertical (the crib mobile).
class Rotate_self : public engine::Behaviour {
 public:
  float spinAngle = 0.0f;

  void Update() override;
};

}  // namespace game
