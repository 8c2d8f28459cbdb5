/*
 * Describes a sphere as a ShapeDesc whose size vector carries the radius in x alone.
 */
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center{0.0f};
  float radius = 0.5f;

  ShapeDesc shape() const override {
    return {ShapeKind::Sphere, center, Vector3(radius, 0.0f, 0.0f), 1};
  }
};

}  // namespace engine
