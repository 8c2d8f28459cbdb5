/*
 * Picks the pairs listed for the player's current level and passes them one by one to that level's
 * manager.
 */
#include "gameplay/levels/level_reports.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/player/player_controller.h"

namespace game {

LevelManagerBase* CurrentLevel() {
  PlayerController* player = PlayerController::instance.get();
  return player ? LevelManagerBase::ForLevel(player->levelNumber) : nullptr;
}

void ReportToCurrentLevel(std::initializer_list<LevelPairs> table) {
  LevelManagerBase* level = CurrentLevel();
  if (!level) return;
  for (const LevelPairs& entry : table) {
    if (entry.level != level->levelNumber()) continue;
    // Each pair is checked against the step current by then, so one pair can complete a step and
    // the next pair the following one.
    for (const MilestonePair& pair : entry.pairs) level->ValidateMilestone(pair.group, pair.stone);
  }
}

}  // namespace game
