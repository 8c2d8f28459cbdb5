#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace game {

// Every service manager registered through SetUpSingleton. Callers that must
// not know the managers' classes (the meta-data hub) find them here by the
// interface they implement; a destroyed manager is not found.
class PersistentSingletons {
 public:
  static void Add(engine::Behaviour& manager);

  template <class Interface>
  static Interface* Find() {
    for (const auto& manager : Registered()) {
      if (auto* found = dynamic_cast<Interface*>(manager.get())) return found;
    }
    return nullptr;
  }

 private:
  static std::vector<engine::Ref<engine::Behaviour>>& Registered();
};

}  // namespace game
