/*
 * Holds a slider's value to its range, whose ends may come in either order, and announces changes.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
  const float clamped = Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float v) {
  // With 8 stored and maxValue cut to 5, this is 5, so SetValue(7) fires nothing.
  const float before = value();
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

}  // namespace engine
