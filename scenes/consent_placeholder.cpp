/*
 * Loads the main menu scene from Start without checking any condition.
 */
#include "scenes/consent_placeholder.h"

#include "platform/engine/scene.h"
#include "scenes/scene_registry.h"

namespace game {

void ConsentFlowPlaceholder::Start() {
  engine::SceneManager::LoadScene(kMainMenuScene);
}

}  // namespace game
