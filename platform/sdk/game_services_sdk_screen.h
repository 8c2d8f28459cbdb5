#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {

// The game services' own full-screen list, drawn above the game and closed
// by its button. It survives scene loads; showing another replaces it.
class GameServicesScreen {
 public:
  static constexpr int kSortingOrder = 1000;

  static void Show(Ref<GameObject>& shown, const std::string& title,
                   const std::vector<std::string>& lines);
};

}  // namespace engine
