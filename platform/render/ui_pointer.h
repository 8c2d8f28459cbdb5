#pragma once

#include <array>

#include "platform/engine/object.h"
#include "platform/render/ui_layout.h"
#include "platform/ui/widget.h"

namespace engine {

// Presses of mouse and fingers on the game UI. The topmost widget under a
// press takes it: buttons click and toggles flip when released over them,
// sliders follow while held. Shown panels and images take presses without
// acting, so nothing beneath them is hit.
class UiPointer {
 public:
  static constexpr int kMaxPointers = 10;

  // True when the press landed on the UI.
  bool Press(long long pointer, float x, float y, const UiLayout& layout);
  bool Move(long long pointer, float x, float y, const UiLayout& layout);
  bool Release(long long pointer, float x, float y, const UiLayout& layout);
  void ReleaseAll();
  bool IsHeld(const Widget& widget) const;

 private:
  struct Hold {
    bool active = false;
    long long pointer = 0;
    Ref<Widget> widget;  // empty when a panel took the press
  };
  Hold* Find(long long pointer);

  std::array<Hold, kMaxPointers> holds_{};
};

}  // namespace engine
