/*
 * Returns a builder that keeps its own copy of the level number until a scene is supplied.
 */
#include "scenes/level_stubs.h"

#include "scenes/house.h"
#include "scenes/level_stub_manager.h"

namespace game {

engine::SceneBuilder BuildLevelStubScene(int level) {
  return [level](engine::Scene& scene) {
    BuildHouse(scene);
    scene.CreateGameObject("Level Manager").AddComponent<LevelStubManager>().levelNumber = level;
  };
}

}  // namespace game
