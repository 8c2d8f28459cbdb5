#include "scenes/scene_registry.h"

#include "platform/engine/scene.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kConsentScene, "Consent", [](engine::Scene&) {});
}

}  // namespace game
