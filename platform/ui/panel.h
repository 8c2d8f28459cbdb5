#pragma once

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace engine {

// A plain background rectangle; alpha 0 makes an invisible container.
class Panel : public Widget {
 public:
  Color color{0, 0, 0, 0.6f};
};

}  // namespace engine
