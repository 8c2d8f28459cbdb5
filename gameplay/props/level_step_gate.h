#pragma once

namespace game {

class LevelManagerBase;

// The current level's manager while the player is in `level` and that level
// waits at `step`; null otherwise, also when the player or the manager is missing.
LevelManagerBase* CurrentLevelAtStep(int level, int step);

}  // namespace game
