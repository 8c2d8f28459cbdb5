#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/math.h"

namespace engine {

// A rectangle in normalised screen coordinates: origin bottom-left, y up.
struct ScreenRect {
  float xMin = 0, yMin = 0, xMax = 1, yMax = 1;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Base of the UI widgets. Anchors are normalised within the rectangle of the
// nearest Widget above it, or within the screen when there is none.
class Widget : public Behaviour {
 public:
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};

  ScreenRect ScreenRectNormalised() const;
};

}  // namespace engine
