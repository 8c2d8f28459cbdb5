/*
 * Holds an on/off state that starts off and can be set with or without notice to listeners.
 */
#pragma once

#include <string>

#include "platform/ui/event.h"
#include "platform/ui/widget.h"

namespace engine {

class Toggle : public Widget {
 public:
  std::string label;
  bool interactable = true;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Fires when the state changes.
  void SetIsOn(bool on);
  // Does not look at interactable, so code can set a disabled toggle.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};

}  // namespace engine
