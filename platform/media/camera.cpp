/*
 * Searches the active scene before the persistent one, in object order, and returns null when
 * there is no engine or no enabled camera on an active tagged object.
 */
#include "platform/media/camera.h"

#include "platform/engine/engine.h"

namespace engine {

Camera* Camera::main() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  for (Scene* scene : {&e->activeScene(), &e->persistentScene()}) {
    for (const auto& go : scene->objects()) {
      if (!go->CompareTag("MainCamera") || !go->activeInHierarchy() || go->IsDestroyed()) continue;
      if (auto* camera = go->GetComponent<Camera>(); camera && camera->enabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace engine
