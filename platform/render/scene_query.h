#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

// Calls `visit(T&)` for every enabled T on a shown object of the loaded
// scenes, without allocating.
template <class T, class F>
void ForEachShown(Engine& engine, F&& visit) {
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (const auto& go : scene->objects()) {
      if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
      for (const auto& component : go->components()) {
        auto* t = dynamic_cast<T*>(component.get());
        if (t && t->enabled() && !t->IsDestroyed()) visit(*t);
      }
    }
  }
}

}  // namespace engine
