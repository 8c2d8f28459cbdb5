#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "services/common/persistent_singletons.h"

namespace game {

// For every persistent service manager, called first in its Awake. The first
// instance takes the class's static field (empty also when its object is
// gone) and survives scene loads; a later copy destroys its own object and
// gets false, so the caller does nothing else.
template <class T>
bool SetUpSingleton(T& self, engine::Ref<T>& instance) {
  if (instance && instance.get() != &self) {
    engine::Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  engine::DontDestroyOnLoad(self.gameObject());
  PersistentSingletons::Add(self);
  return true;
}

}  // namespace game
