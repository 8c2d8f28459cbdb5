/*
 * Keeps the managers in a function-local static, built on first use, and drops entries whose
 * object is gone before it adds another.
 */
#include "services/common/persistent_singletons.h"

#include <algorithm>

namespace game {

std::vector<engine::Ref<engine::Behaviour>>& PersistentSingletons::Registered() {
  static std::vector<engine::Ref<engine::Behaviour>> registered;
  return registered;
}

void PersistentSingletons::Add(engine::Behaviour& manager) {
  auto& registered = Registered();
  std::erase_if(registered, [](const auto& m) { return !m; });
  registered.emplace_back(&manager);
}

}  // namespace game
