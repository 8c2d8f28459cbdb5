/*
 * Registers the singleton on waking, then lends its own flag to StartupSteps, which sets it.
 */
#include "services/startup/startup_context_initializer.h"

#include "services/common/set_up_singleton.h"
#include "services/startup/startup_steps.h"

namespace game {

void StartupContextInitializer::Awake() {
  SetUpSingleton(*this, instance);
}

void StartupContextInitializer::Start() {
  StartupSteps::RunOnce(SystemsHaveBeenInitialized);
}

}  // namespace game
