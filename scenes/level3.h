#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 4: the house with level 3's manager, baby, bear toy, weapons,
// tiger monsters, ritual scenery, panels and trigger volumes.
void BuildLevelThreeScene(engine::Scene& scene);

}  // namespace game
