#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace engine {

// A rectangle in window pixels, origin top-left.
struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};

PixelRect ToPixels(const Widget& widget, float width, float height);

// The shown widgets of every active Canvas in drawing order: canvases by
// sorting order, widgets in hierarchy order, so later items lie on top.
class UiLayout {
 public:
  struct Item {
    Widget* widget;
    PixelRect rect;
  };

  void Collect(Engine& engine, float width, float height);
  const std::vector<Item>& items() const { return items_; }
  float width() const { return width_; }
  float height() const { return height_; }

 private:
  void AddTree(GameObject& go, bool root);

  std::vector<Canvas*> canvases_;
  std::vector<Item> items_;
  float width_ = 0, height_ = 0;
};

}  // namespace engine
