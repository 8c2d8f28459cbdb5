#pragma once

#include <imgui.h>

#include "platform/render/sprite_textures.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pointer.h"

namespace engine {

// Draws the collected widgets with ImGui, scaled to the window.
class UiRenderer {
 public:
  void Draw(ImDrawList& list, const UiLayout& layout, const UiPointer& pointer);

 private:
  SpriteTextures textures_;
};

}  // namespace engine
