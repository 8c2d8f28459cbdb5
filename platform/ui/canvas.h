#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// Root of a UI tree: only widgets under an active Canvas are drawn, higher
// sorting orders on top.
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
