#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 3: the house with level 2's manager, baby, props, monsters,
// panels and trigger volumes.
void BuildLevelTwoScene(engine::Scene& scene);

}  // namespace game
