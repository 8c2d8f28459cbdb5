#pragma once

#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

class BabyBoyManager;

// A baby of a level scene, plain boy model, at a world pose under `parent`:
// one ragdoll body with the head, the detection capsule that the hub's ray
// hits and the floor sensor, both named "Detection Target", the face with its
// six blend shapes, and the four particle effects.
BabyBoyManager& BuildBaby(engine::Transform& parent, const char* name,
                          const engine::Vector3& position, const engine::Quaternion& rotation);

}  // namespace game
