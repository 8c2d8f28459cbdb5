#pragma once

#include "platform/engine/scene.h"
#include "scenes/house.h"

namespace game {

class InteractionManager;
class PlayerController;

struct LevelPlayer {
  PlayerController* player = nullptr;
  InteractionManager* hub = nullptr;
};

// Makes the house's player rig playable in level `levelNumber`: the player
// controller and footsteps on the body, the interaction hub on the camera,
// and the hub's on-screen prompt, indicators and pause menu.
LevelPlayer BuildLevelPlayer(engine::Scene& scene, const HousePlayer& rig, int levelNumber);

}  // namespace game
