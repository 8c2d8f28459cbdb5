#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {

// A dialog that a simulated SDK shows over the game, as the device's own
// window would: its own canvas above the game's UI, kept across scene loads.
struct RatingPopupPanelButton {
  std::string name;  // of the button's object, for the window and tests
  std::string label;
  std::function<void()> action;
};

struct RatingPopupPanelContent {
  std::string name;
  std::string title;
  std::string message;
  std::vector<RatingPopupPanelButton> buttons;
};

// A press closes the dialog, then runs that button's action; later presses
// of the closing dialog do nothing.
Ref<GameObject> ShowRatingPopupPanel(RatingPopupPanelContent content);

}  // namespace engine
