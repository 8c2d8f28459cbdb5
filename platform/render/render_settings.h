#pragma once

#include "platform/math/color.h"

namespace engine {

// The look of the dark house: almost no ambient light and a black falloff
// with distance, so a switched-off room goes dark.
struct RenderSettings {
  Color ambient{0.03f, 0.03f, 0.035f, 1};
  Color fogColor = Color::Black();
  float fogDensity = 0.05f;  // per metre
};

}  // namespace engine
