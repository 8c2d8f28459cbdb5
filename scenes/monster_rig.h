#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

class MonsterManaging;

// One tiger monster as a level places it: its pivot on the floor, its yaw,
// and the height of its box collider (lower for a crouched one).
struct MonsterSpawn {
  const char* name;
  engine::Vector3 pivot;
  float yaw = 0.0f;
  float height = 0.55f;
};

// A hidden tiger monster under `parent`, on `layer`: a kinematic body with
// its box collider from the pivot up, an animator, the body and eyes meshes
// with the normal and horror looks, red eyes and two explosion effects.
// No part is named "Monster": the crib's occupancy test counts that name.
MonsterManaging& BuildMonster(engine::Transform& parent, const MonsterSpawn& spawn, int layer = 0);

// A list object under `root` holding one hidden monster per spawn, in order.
std::vector<engine::Ref<engine::GameObject>> BuildMonsterList(
    engine::Transform& root, const char* listName, const std::vector<MonsterSpawn>& spawns,
    int layer);

}  // namespace game
