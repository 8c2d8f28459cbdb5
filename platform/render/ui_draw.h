#pragma once

#include <imgui.h>

#include <string_view>

#include "platform/math/color.h"
#include "platform/render/ui_layout.h"
#include "platform/ui/text.h"

namespace engine {

// UI sizes are given for a window this many pixels high and scale with it.
inline constexpr float kUiReferenceHeight = 720;

ImU32 ToImColor(const Color& c, float alphaFactor = 1);
ImVec2 Min(const PixelRect& r);
ImVec2 Max(const PixelRect& r);

// Word-wrapped to the rectangle's width, each line aligned, the block
// centred vertically.
void DrawTextIn(ImDrawList& list, const PixelRect& rect, std::string_view text, float size,
                ImU32 color, TextAlign align);

}  // namespace engine
