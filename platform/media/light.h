#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace engine {

enum class LightType { Point, Spot, Directional };

// Switched off means enabled() is false.
class Light : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color;
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;  // full cone, degrees
};

}  // namespace engine
