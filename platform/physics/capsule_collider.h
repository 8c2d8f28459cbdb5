/*
 * Reports a capsule, packing radius and height into the x and y of the shape's size beside its
 * axis.
 */
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 X, 1 Y, 2 Z

  ShapeDesc shape() const override {
    return {ShapeKind::Capsule, center, Vector3(radius, height, 0.0f), direction};
  }
};

}  // namespace engine
