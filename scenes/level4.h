#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 5: the house with level 4's manager, the boy and the girl,
// the two bottles, the feed-me signs, the tiger, panels and trigger volumes.
void BuildLevelFourScene(engine::Scene& scene);

}  // namespace game
