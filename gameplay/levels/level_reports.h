#pragma once

#include <initializer_list>
#include <vector>

#include "gameplay/levels/level_step.h"

namespace game {

class LevelManagerBase;

// The manager of the level that the player is in (PlayerController.instance.levelNumber),
// or null when there is no player or that level has no manager.
LevelManagerBase* CurrentLevel();

// The pairs that one reporter sends on one level, in order.
struct LevelPairs {
  int level;
  std::vector<MilestonePair> pairs;
};

// Reports the current level's pairs of the table to its manager, in order;
// dropped when the level is not in the table or has no manager.
void ReportToCurrentLevel(std::initializer_list<LevelPairs> table);

}  // namespace game
