#pragma once

#include <array>

#include "platform/media/mesh_renderer.h"
#include "platform/render/gl.h"

namespace engine {

// The unit primitives of MeshRenderer on the GPU, built once per context.
// Vertices are position, normal and texture coordinate; front faces wind
// counter-clockwise on screen.
class PrimitiveMeshes {
 public:
  static constexpr int kShapeCount = 6;

  PrimitiveMeshes() = default;
  ~PrimitiveMeshes();
  PrimitiveMeshes(const PrimitiveMeshes&) = delete;
  PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

  void Build();
  void Draw(PrimitiveShape shape) const;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  std::array<Mesh, kShapeCount> meshes_{};
};

}  // namespace engine
