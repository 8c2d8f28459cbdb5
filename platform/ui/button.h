#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/ui/event.h"
#include "platform/ui/widget.h"

namespace engine {

class Button : public Widget {
 public:
  bool interactable = true;
  Event<> onClick;
  std::string label;
  Color color;

  // A press from a test or the window: runs the listeners only when the
  // button is interactable, shown and enabled.
  void Click();
};

}  // namespace engine
