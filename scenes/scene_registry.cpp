/*
 * Ties each build index to a name and to the function that builds the scene. Only the functions
 * are passed, so no scene is built here.
 */
#include "scenes/scene_registry.h"

#include "platform/engine/scene.h"
#include "scenes/consent.h"
#include "scenes/level1.h"
#include "scenes/level2.h"
#include "scenes/level3.h"
#include "scenes/level4.h"
#include "scenes/level5.h"
#include "scenes/level6.h"
#include "scenes/main_menu.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kConsentScene, "Consent", BuildConsentScene);
  engine::SceneManager::RegisterScene(kMainMenuScene, "MainMenu", BuildMainMenuScene);
  // Levels start right after the menu: level 1 takes index 2 and level 6 index 7, so the indices
  // run from 0 to 7 without a gap.
  engine::SceneManager::RegisterScene(LevelScene(1), "Level1", BuildLevelOneScene);
  engine::SceneManager::RegisterScene(LevelScene(2), "Level2", BuildLevelTwoScene);
  engine::SceneManager::RegisterScene(LevelScene(3), "Level3", BuildLevelThreeScene);
  engine::SceneManager::RegisterScene(LevelScene(4), "Level4", BuildLevelFourScene);
  engine::SceneManager::RegisterScene(LevelScene(5), "Level5", BuildLevelFiveScene);
  engine::SceneManager::RegisterScene(LevelScene(6), "Level6", BuildLevelSixScene);
}

}  // namespace game
