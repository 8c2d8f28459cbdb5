/*
 * Stores blend shape weights in a vector that grows only as far as the highest index set.
 */
#include "platform/media/skinned_mesh_renderer.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  // An index may be within blendShapeCount yet past the vector's end, because it was never set; it
  // reads 0 too.
  if (index < 0 || index >= blendShapeCount || index >= static_cast<int>(weights_.size())) {
    return 0.0f;
  }
  return weights_[index];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount) {
    Log::Warning("blend shape " + std::to_string(index) + " is out of range on '" +
                 gameObject().name + "'");
    return;
  }
  if (index >= static_cast<int>(weights_.size())) weights_.resize(index + 1, 0.0f);
  weights_[index] = weight;
}

}  // namespace engine
