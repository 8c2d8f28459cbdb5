#include "scenes/scene_registry.h"

#include <string>

#include "gameplay/levels/scene_indices.h"
#include "platform/engine/scene.h"
#include "scenes/consent.h"
#include "scenes/level1.h"
#include "scenes/level_stubs.h"
#include "scenes/main_menu.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kConsentScene, "Consent", BuildConsentScene);
  engine::SceneManager::RegisterScene(kMainMenuScene, "MainMenu", BuildMainMenuScene);
  engine::SceneManager::RegisterScene(LevelScene(1), "Level1", BuildLevelOneScene);
  for (int level = 2; level <= kLevelCount; ++level) {
    engine::SceneManager::RegisterScene(LevelScene(level), "Level" + std::to_string(level),
                                        BuildLevelStubScene(level));
  }
}

}  // namespace game
