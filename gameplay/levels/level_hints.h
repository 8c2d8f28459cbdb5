#pragma once

#include <functional>

#include "gameplay/interaction/service_requests.h"

namespace game {

// The loaded level's hint manager binds its CheckIfHintAvailable here when it
// registers. Without one, or once it is gone, a pair passed to it is dropped,
// as when no rewarded video is ready: the step that passes it still completes.
struct LevelHints {
  static inline ServiceBinding<std::function<void(int group, int stone)>> checkIfHintAvailable;

  static void Check(int group, int stone) {
    if (const auto* check = checkIfHintAvailable.Get()) (*check)(group, stone);
  }
};

}  // namespace game
