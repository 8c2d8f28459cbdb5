/*
 * Registers the singleton, publishes its flag to ServiceRequests and passes that flag to the
 * start-up steps.
 */
#include "services/startup/after_consents_systems_initializers.h"

#include "gameplay/interaction/service_requests.h"
#include "services/common/set_up_singleton.h"
#include "services/startup/startup_steps.h"

namespace game {

void AfterConsentsSystemsInitializers::Awake() {
  if (!SetUpSingleton(*this, Instance)) return;
  // The lambda reads the flag when called, so it reports true once Start has run.
  ServiceRequests::systemsHaveBeenInitialized.Bind(*this,
                                                   [this] { return SystemsHaveBeenInitialized; });
}

void AfterConsentsSystemsInitializers::Start() {
  StartupSteps::RunOnce(SystemsHaveBeenInitialized);
}

}  // namespace game
