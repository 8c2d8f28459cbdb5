/*
 * Returns a reference into materials, which growing or replacing the list invalidates.
 */
#include "platform/media/mesh_renderer.h"

namespace engine {

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

}  // namespace engine
