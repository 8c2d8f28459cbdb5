#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 1: the menu's four panels, its six level buttons, the settings
// panel, and the start-up initialiser of the service layer.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
