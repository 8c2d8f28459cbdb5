/*
 * Reports a box whose shape is rebuilt from its public fields at each call.
 */
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center{0.0f};
  Vector3 size{1.0f};

  ShapeDesc shape() const override { return {ShapeKind::Box, center, size, 1}; }
};

}  // namespace engine
