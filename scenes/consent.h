#pragma once

#include "platform/engine/scene.h"

namespace game {

// Build index 0. Holds the persistent service managers, which survive into
// every later scene.
void BuildConsentScene(engine::Scene& scene);

}  // namespace game
