#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 2: the house with level 1's manager, baby, props, panels and
// trigger volumes.
void BuildLevelOneScene(engine::Scene& scene);

}  // namespace game
