#include "scenes/consent.h"

#include "services/startup/events_system_manager.h"

namespace game {

void BuildConsentScene(engine::Scene& scene) {
  scene.CreateGameObject("EventsSystemManager").AddComponent<EventsSystemManager>();
}

}  // namespace game
