/*
 * Gathers quads in a CPU array and draws them with one call. Init must succeed once with a GL
 * context; after that a frame goes Clear, Add for each quad, Draw. The index buffer never changes
 * because every quad has the same pattern, so only vertices are uploaded again.
 */
#include "platform/render/quad_batch.h"

#include <cstdint>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Without a texture the alpha depends on the distance from the quad's middle: uv (0.5, 0.5) gives
// 1, it stays 1 up to half way out, and uv (1, 0.5) gives 0. With one, only the texture's alpha
// counts and the colour comes from the vertex.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextured;
out vec4 fragColor;
void main() {
  float alpha = uTextured != 0 ? texture(uTexture, vUv).a
                               : 1.0 - smoothstep(0.5, 1.0, length(vUv * 2.0 - 1.0));
  if (alpha <= 0.01) discard;
  fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

}  // namespace

QuadBatch::~QuadBatch() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

bool QuadBatch::Init() {
  if (!shader_.Build(kVertexShader, kFragmentShader)) return false;
  viewProjection_ = shader_.Uniform("uViewProjection");
  textured_ = shader_.Uniform("uTextured");
  texture_ = shader_.Uniform("uTexture");
  vertices_.reserve(static_cast<size_t>(capacity_) * 4);
  std::vector<uint32_t> indices;
  indices.reserve(static_cast<size_t>(capacity_) * 6);
  for (uint32_t q = 0; q < static_cast<uint32_t>(capacity_); ++q) {
    const uint32_t b = q * 4;
    // Two triangles share the diagonal from the first to the third corner; quad 1 gets 4, 5, 6, 4,
    // 6, 7.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Reserves room for the full capacity without data. The check in Add keeps the upload in Draw
  // within this size.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(Vertex)), nullptr,
               GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  return true;
}

void QuadBatch::Add(const Vector3 (&corners)[4], Vector4 uv, const Color& color) {
  // Quads beyond the capacity are dropped silently.
  if (Full()) return;
  const Vector4 c(color.r, color.g, color.b, color.a);
  // The bottom corners take v1 and the top ones v0, so v grows downwards: with uv (0, 0, 1, 1) the
  // bottom-left corner gets (0, 1).
  vertices_.push_back({corners[0], {uv.x, uv.w}, c});
  vertices_.push_back({corners[1], {uv.z, uv.w}, c});
  vertices_.push_back({corners[2], {uv.z, uv.y}, c});
  vertices_.push_back({corners[3], {uv.x, uv.y}, c});
}

// Blending and depth state are left to the caller. The quads stay in the batch until Clear.
void QuadBatch::Draw(const Matrix4& viewProjection, GLuint texture) {
  if (vertices_.empty()) return;
  shader_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform1i(textured_, texture != 0);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());
  // Quads are seen from either side.
  glDisable(GL_CULL_FACE);
  // Four vertices make six indices: 12 vertices are 3 quads and 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT,
                 nullptr);
  glEnable(GL_CULL_FACE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
