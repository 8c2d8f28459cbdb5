#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 7: the house with level 6's manager, the girl in the crib and
// the boy before the TV, the bottle, the extinguisher in the fridge, the
// hidden wand, the bat, nine tigers, the effects, panels and trigger volumes.
void BuildLevelSixScene(engine::Scene& scene);

}  // namespace game
