#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace engine {

// Unit primitives scaled by the transform: box 1x1x1 centred, sphere of
// diameter 1, capsule and cylinder of diameter 1 and height 2 along Y,
// plane 10x10 in XZ facing +Y, quad 1x1 in XY facing -Z.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

struct Material {
  std::string name;
  Color color;
  Color emission = Color::Black();
};

class MeshRenderer : public Behaviour {
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  std::vector<Material> materials{Material{}};

  // The first material; a renderer left without any gets a default one.
  Material& material();
  void SetMaterial(const Material& m) { material() = m; }
  void SetMaterials(std::vector<Material> list) { materials = std::move(list); }
};

}  // namespace engine
