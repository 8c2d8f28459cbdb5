#pragma once

#include "platform/math/color.h"
#include "platform/media/texture.h"
#include "platform/ui/widget.h"

namespace engine {

class Image : public Widget {
 public:
  Sprite sprite;
  Color color;
  float fillAmount = 1;  // share drawn, 0 to 1
};

}  // namespace engine
