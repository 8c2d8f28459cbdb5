#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// How much the procedural rig (aim, look) overrides the animation, 0 to 1.
class Rig : public Behaviour {
 public:
  float weight = 1;
};

}  // namespace engine
