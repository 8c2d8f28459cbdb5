#include "services/startup/startup_steps.h"

#include "platform/engine/log.h"
#include "services/startup/events_system_manager.h"

namespace game {

void StartupSteps::Run() {
  if (startMainMenuFlow) {
    startMainMenuFlow();
  } else {
    engine::Log::Warning("start-up: no main menu flow to start");
  }
  if (EventsSystemManager::instance) {
    EventsSystemManager::instance->StartCheckingForMetaData();
  } else {
    engine::Log::Warning("start-up: EventsSystemManager is not registered");
  }
}

}  // namespace game
