#include "scenes/scene_registry.h"

#include "platform/engine/scene.h"
#include "scenes/consent.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kConsentScene, "Consent", BuildConsentScene);
}

}  // namespace game
