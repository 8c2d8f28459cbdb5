/*
 * Tests for a missing manager first, then for an exact level and step, so a step already passed
 * gives null too.
 */
#include "gameplay/props/level_step_gate.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"

namespace game {

LevelManagerBase* CurrentLevelAtStep(int level, int step) {
  LevelManagerBase* current = CurrentLevel();
  if (!current || current->levelNumber() != level || current->levelStepCount != step) {
    return nullptr;
  }
  return current;
}

}  // namespace game
