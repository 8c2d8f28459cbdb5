#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace engine {

// Text drawn in the world at its transform.
class TextMesh : public Behaviour {
 public:
  std::string text;
  Color color;
  float characterSize = 0.1f;
};

}  // namespace engine
