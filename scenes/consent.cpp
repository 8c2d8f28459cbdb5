#include "scenes/consent.h"

#include "scenes/consent_placeholder.h"
#include "services/startup/events_system_manager.h"

namespace game {

void BuildConsentScene(engine::Scene& scene) {
  scene.CreateGameObject("EventsSystemManager").AddComponent<EventsSystemManager>();
  scene.CreateGameObject("Consent Flow Placeholder").AddComponent<ConsentFlowPlaceholder>();
}

}  // namespace game
