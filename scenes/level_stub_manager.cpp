/*
 * Logs one line at start, so an unscripted level identifies itself.
 */
#include "scenes/level_stub_manager.h"

#include <string>

#include "platform/engine/log.h"

namespace game {

void LevelStubManager::Start() {
  engine::Log::Info("level " + std::to_string(levelNumber) + " has no script yet");
}

}  // namespace game
