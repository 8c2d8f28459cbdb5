#include "scenes/scene_registry.h"

#include <string>

#include "gameplay/levels/scene_indices.h"
#include "platform/engine/scene.h"
#include "scenes/consent.h"
#include "scenes/level1.h"
#include "scenes/level2.h"
#include "scenes/level3.h"
#include "scenes/level4.h"
#include "scenes/level_stubs.h"
#include "scenes/main_menu.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kConsentScene, "Consent", BuildConsentScene);
  engine::SceneManager::RegisterScene(kMainMenuScene, "MainMenu", BuildMainMenuScene);
  engine::SceneManager::RegisterScene(LevelScene(1), "Level1", BuildLevelOneScene);
  engine::SceneManager::RegisterScene(LevelScene(2), "Level2", BuildLevelTwoScene);
  engine::SceneManager::RegisterScene(LevelScene(3), "Level3", BuildLevelThreeScene);
  engine::SceneManager::RegisterScene(LevelScene(4), "Level4", BuildLevelFourScene);
  for (int level = 2; level <= kLevelCount; ++level) {
    if (level == 2 || level == 3 || level == 4) continue;
    engine::SceneManager::RegisterScene(LevelScene(level), "Level" + std::to_string(level),
                                        BuildLevelStubScene(level));
  }
}

}  // namespace game
