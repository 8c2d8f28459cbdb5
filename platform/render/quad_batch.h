#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/gl.h"
#include "platform/render/shader_program.h"

namespace engine {

// Camera-facing or placed quads drawn in one call: particles as soft discs,
// 3D text as glyphs from a font texture. The buffers are sized once.
class QuadBatch {
 public:
  explicit QuadBatch(int capacity) : capacity_(capacity) {}
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool Init();
  void Clear() { vertices_.clear(); }
  bool Full() const { return static_cast<int>(vertices_.size()) / 4 >= capacity_; }
  // Corners counter-clockwise from bottom-left; uv spans (u0, v0) to (u1, v1).
  void Add(const Vector3 (&corners)[4], Vector4 uv, const Color& color);
  // `texture` 0 draws soft discs, otherwise the texture's alpha.
  void Draw(const Matrix4& viewProjection, GLuint texture);

 private:
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
  };

  int capacity_;
  std::vector<Vertex> vertices_;
  ShaderProgram shader_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLint viewProjection_ = -1, textured_ = -1, texture_ = -1;
};

}  // namespace engine
