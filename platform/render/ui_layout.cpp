/*
 * Builds the flat list of shown widgets with their pixel rectangles, in the order they are drawn.
 * Collect sorts the canvases and AddTree walks down from each, so a later item covers an earlier
 * one. The items hold plain pointers, so the list has to be collected again once widgets are
 * destroyed.
 */
#include "platform/render/ui_layout.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/scene_query.h"

namespace engine {

PixelRect ToPixels(const Widget& widget, float width, float height) {
  const ScreenRect r = widget.ScreenRectNormalised();
  // Normalised y runs up and pixels run down, so yMax gives the top: at a height of 720, 0.8 to
  // 0.9 becomes 72 to 144.
  return {r.xMin * width, (1 - r.yMax) * height, r.xMax * width, (1 - r.yMin) * height};
}

void UiLayout::Collect(Engine& engine, float width, float height) {
  width_ = width;
  height_ = height;
  canvases_.clear();
  items_.clear();
  ForEachShown<Canvas>(engine, [&](Canvas& c) { canvases_.push_back(&c); });
  // A stable insertion sort: equal orders keep scene order, and nothing is allocated.
  auto byOrder = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
  for (auto it = canvases_.begin(); it != canvases_.end(); ++it) {
    // Moves *it behind the last canvas of equal or lower order in the sorted part: orders 0, 2, 1
    // become 0, 1, 2.
    std::rotate(std::upper_bound(canvases_.begin(), it, *it, byOrder), it, it + 1);
  }
  for (Canvas* canvas : canvases_) AddTree(canvas->gameObject(), true);
}

void UiLayout::AddTree(GameObject& go, bool root) {
  // A nested canvas draws in its own turn.
  if (!root && go.GetComponent<Canvas>()) return;
  // An object's own widgets go in before its children's, which therefore lie on top. Disabling a
  // widget hides only that widget; its children are still walked.
  for (const auto& component : go.components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->enabled() && !widget->IsDestroyed()) {
      items_.push_back({widget, ToPixels(*widget, width_, height_)});
    }
  }
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    if (c.activeSelf() && !c.IsDestroyed()) AddTree(c, false);
  }
}

}  // namespace engine
