#pragma once

#include "platform/engine/scene.h"

namespace game {

// The scene of a level whose script is not built yet: the house and a stub
// manager.
engine::SceneBuilder BuildLevelStubScene(int level);

}  // namespace game
