#pragma once

#include "gameplay/levels/hint_manager.h"

namespace engine {
class Scene;
}

namespace game {

// A level's hint manager with the "Hint" button's indicator and its pop-up,
// on a canvas over the level's panels.
void BuildHintPopUp(engine::Scene& scene, HintManager& hints);

}  // namespace game
