#pragma once

#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

class BabyBoyManager;

// Where a prop puts the baby down: the baby's animation state and its pose,
// in the space of the parent it is given (the world when none).
struct BabyPlace {
  const char* animState;
  engine::Vector3 position;
  engine::Vector3 rotation;  // Euler angles
  float seconds;             // of the pose tweens
};

// The put-down that the bed, the chair, the changing table, the oven and the
// sofa share. The baby leaves the player's hands first (they are emptied only
// if they held it: scripts place babies the player does not hold); the
// prop's full flag and the baby's record of the prop are the caller's.
void PlaceBaby(BabyBoyManager& baby, engine::Transform* parent, const BabyPlace& place);

}  // namespace game
