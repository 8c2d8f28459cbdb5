#pragma once

#include <vector>

#include "platform/media/mesh_renderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  int blendShapeCount = 0;  // set by the scene

  // Weights are in percent (0 to 100); an index outside the count reads 0.
  float GetBlendShapeWeight(int index) const;
  // An index outside the count is ignored with a warning.
  void SetBlendShapeWeight(int index, float weight);

 private:
  std::vector<float> weights_;
};

}  // namespace engine
