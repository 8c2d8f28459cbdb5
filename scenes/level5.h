#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 6: the house with level 5's manager, the boy and the girl, the
// bottle, the diaper, the bat, the feed-me signs, the tigers, the panels and
// the trigger volumes.
void BuildLevelFiveScene(engine::Scene& scene);

}  // namespace game
