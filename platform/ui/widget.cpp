/*
 * Turns a widget's anchors into a screen rectangle by working down from its outermost widget
 * ancestor.
 */
#include "platform/ui/widget.h"

#include "platform/engine/game_object.h"

namespace engine {

ScreenRect Widget::ScreenRectNormalised() const {
  ScreenRect outer;
  // Ancestors without a Widget are skipped; if none has one, outer stays the full screen.
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (const Widget* parent = t->gameObject().GetComponent<Widget>()) {
      outer = parent->ScreenRectNormalised();
      break;
    }
  }
  const float width = outer.xMax - outer.xMin;
  const float height = outer.yMax - outer.yMin;
  // With outer from 0.2 to 0.8, an anchor of 0.5 lands at 0.2 + 0.5 * 0.6 = 0.5.
  return {outer.xMin + anchorMin.x * width, outer.yMin + anchorMin.y * height,
          outer.xMin + anchorMax.x * width, outer.yMin + anchorMax.y * height};
}

}  // namespace engine
