#pragma once

#include "platform/ui/event.h"
#include "platform/ui/widget.h"

namespace engine {

class Slider : public Widget {
 public:
  // The range may change at any time: value() reads clamped to the range in
  // force, and so does the next change's comparison.
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;

  float value() const { return Constrain(value_); }
  // Clamps, rounds when wholeNumbers, and fires when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value_ = Constrain(v); }

 private:
  float Constrain(float v) const;

  float value_ = 0;
};

}  // namespace engine
