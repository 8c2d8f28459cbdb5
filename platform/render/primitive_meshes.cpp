/*
 * Generates the vertices and triangles of the six shapes on the CPU and uploads each to its own
 * buffers. The builders append to a Geometry and may list corners in either direction, because
 * Triangle settles the winding. Build needs a current GL context and must run before Draw; both
 * find a mesh by the numeric value of its PrimitiveShape.
 */
#include "platform/render/primitive_meshes.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/math/math.h"

namespace engine {
namespace {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Returns the new vertex's index for use in Triangle and Quad; equal vertices are not merged.
  uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
    vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  // Winds the triangle so that it faces along its vertex normals: with our
  // left-handed axes that is a geometric normal opposite to them.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3& pa = vertices[a].position;
    const Vector3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    const Vector3 n = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    // For corners (0,0,0), (1,0,0), (0,1,0) with normals (0,0,1), the cross product is (0,0,1) and
    // the dot product 3, so b and c change places.
    if (glm::dot(face, n) > 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // The corners must follow the outline in order, since the quad is cut along the line from a to
  // c.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
};

// Each face gets four vertices of its own, 24 in all, because a shared corner could hold only one
// normal and the edges would look rounded.
void AddBox(Geometry& g) {
  const Vector3 normals[] = {axes::kRight, axes::kLeft,    axes::kUp,
                             axes::kDown,  axes::kForward, axes::kBack};
  for (const Vector3& n : normals) {
    // Any u not parallel to n will do; using up for the top and bottom faces would make the cross
    // product zero.
    const Vector3 u = std::abs(n.y) > 0.5f ? axes::kRight : axes::kUp;
    const Vector3 v = glm::cross(n, u);
    const Vector3 c = n * 0.5f;
    const uint32_t a = g.Add(c - 0.5f * u - 0.5f * v, n, {0, 0});
    const uint32_t b = g.Add(c + 0.5f * u - 0.5f * v, n, {1, 0});
    const uint32_t d = g.Add(c + 0.5f * u + 0.5f * v, n, {1, 1});
    const uint32_t e = g.Add(c - 0.5f * u + 0.5f * v, n, {0, 1});
    g.Quad(a, b, d, e);
  }
}

// A sphere of radius 0.5 whose upper and lower halves sit `halfGap` above
// and below the centre; the equator row repeats so that an open gap becomes
// the straight band of a capsule.
void AddRoundedBody(Geometry& g, float halfGap) {
  constexpr int kSlices = 24, kStacks = 16;
  constexpr float pi = std::numbers::pi_v<float>;
  // Indices count from here, so the body can also be added to a geometry that already has
  // vertices.
  const uint32_t first = static_cast<uint32_t>(g.vertices.size());
  int rows = 0;
  auto addRow = [&](int i, float offset) {
    const float phi = pi * static_cast<float>(i) / kStacks;  // 0 at the top
    // Row 0 lies at y = 0.5, row 8 at the equator with radius 0.5, and row 16 at y = -0.5.
    const float y = 0.5f * std::cos(phi);
    const float r = 0.5f * std::sin(phi);
    // The first column is repeated as column 24, making 25 vertices per row, so that the texture
    // runs on to u = 1 instead of jumping back to 0.
    for (int j = 0; j <= kSlices; ++j) {
      const float theta = 2 * pi * static_cast<float>(j) / kSlices;
      // Doubling the 0.5 radius gives a unit normal; the offset is left out because moving a half
      // does not turn its surface.
      const Vector3 n(std::cos(theta) * r * 2, y * 2, std::sin(theta) * r * 2);
      g.Add({n.x * 0.5f, y + offset, n.z * 0.5f}, n,
            {static_cast<float>(j) / kSlices, 1 - static_cast<float>(i) / kStacks});
    }
    ++rows;
  };
  for (int i = 0; i <= kStacks; ++i) {
    if (i < kStacks / 2) {
      addRow(i, halfGap);
    } else if (i > kStacks / 2) {
      addRow(i, -halfGap);
    } else {
      addRow(i, halfGap);
      // A sphere ends up with 17 rows and a capsule with 18; a halfGap of 0.5 puts the two
      // equators 1 apart and makes the capsule 2 high.
      if (halfGap > 0) addRow(i, -halfGap);
    }
  }
  const uint32_t row = kSlices + 1;
  for (int i = 0; i + 1 < rows; ++i) {
    for (uint32_t j = 0; j < kSlices; ++j) {
      const uint32_t a = first + i * row + j;
      // All vertices of a pole row share one point, so the first and last bands need one triangle
      // per slice; a quad there would add one without area.
      if (i == 0) {
        g.Triangle(a, a + row, a + row + 1);
      } else if (i == rows - 2) {
        g.Triangle(a, a + row, a + 1);
      } else {
        g.Quad(a, a + row, a + row + 1, a + 1);
      }
    }
  }
}

// Radius 0.5 and height 2, from y = -1 to 1. Sides and caps keep separate vertices because their
// normals differ at the rim.
void AddCylinder(Geometry& g) {
  constexpr int kSlices = 24;
  constexpr float pi = std::numbers::pi_v<float>;
  for (int j = 0; j < kSlices; ++j) {
    const float t0 = 2 * pi * static_cast<float>(j) / kSlices;
    const float t1 = 2 * pi * static_cast<float>(j + 1) / kSlices;
    const Vector3 n0(std::cos(t0), 0, std::sin(t0)), n1(std::cos(t1), 0, std::sin(t1));
    const float u0 = static_cast<float>(j) / kSlices, u1 = static_cast<float>(j + 1) / kSlices;
    const uint32_t a = g.Add(n0 * 0.5f + Vector3(0, 1, 0), n0, {u0, 1});
    const uint32_t b = g.Add(n1 * 0.5f + Vector3(0, 1, 0), n1, {u1, 1});
    const uint32_t c = g.Add(n1 * 0.5f - Vector3(0, 1, 0), n1, {u1, 0});
    const uint32_t d = g.Add(n0 * 0.5f - Vector3(0, 1, 0), n0, {u0, 0});
    g.Quad(a, b, c, d);
    for (const float y : {1.0f, -1.0f}) {
      const Vector3 n(0, y, 0);
      // The caps lie at y = 1 and -1, so n serves both as the normal and as the cap's centre
      // point.
      const uint32_t centre = g.Add(n, n, {0.5f, 0.5f});
      // Maps the cap to a circle in the texture: n0.x = 1 lands at u = 1 and n0.x = -1 at u = 0.
      const uint32_t e = g.Add(n0 * 0.5f + n, n, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f});
      const uint32_t f = g.Add(n1 * 0.5f + n, n, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f});
      g.Triangle(centre, e, f);
    }
  }
}

// One face of `size` around the origin spanned by u and v, facing n.
void AddFlat(Geometry& g, Vector3 u, Vector3 v, Vector3 n, float size) {
  // u and v are expected to be unit vectors; size 10 then reaches 5 to each side.
  const float h = size * 0.5f;
  const uint32_t a = g.Add(-h * u - h * v, n, {0, 0});
  const uint32_t b = g.Add(h * u - h * v, n, {1, 0});
  const uint32_t c = g.Add(h * u + h * v, n, {1, 1});
  const uint32_t d = g.Add(-h * u + h * v, n, {0, 1});
  g.Quad(a, b, c, d);
}

Geometry Make(PrimitiveShape shape) {
  Geometry g;
  switch (shape) {
    case PrimitiveShape::Box:
      AddBox(g);
      break;
    case PrimitiveShape::Sphere:
      AddRoundedBody(g, 0);
      break;
    case PrimitiveShape::Capsule:
      AddRoundedBody(g, 0.5f);
      break;
    case PrimitiveShape::Cylinder:
      AddCylinder(g);
      break;
    case PrimitiveShape::Plane:
      AddFlat(g, axes::kRight, axes::kForward, axes::kUp, 10);
      break;
    case PrimitiveShape::Quad:
      AddFlat(g, axes::kRight, axes::kUp, axes::kBack, 1);
      break;
  }
  return g;
}

}  // namespace

// GL ignores the name 0, so meshes that were never built do no harm, but the context must still
// exist. FrontEnd declares window_ before scene_, so scene_ is destroyed first.
PrimitiveMeshes::~PrimitiveMeshes() {
  for (Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
}

void PrimitiveMeshes::Build() {
  for (int s = 0; s < kShapeCount; ++s) {
    const Geometry g = Make(static_cast<PrimitiveShape>(s));
    Mesh& m = meshes_[s];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Vertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; Draw then needs nothing
    // but the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
                 GL_STATIC_DRAW);
    // Locations 0, 1 and 2 must match the inputs of the vertex shader in scene_renderer.cpp.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    m.indexCount = static_cast<GLsizei>(g.indices.size());
  }
  // Unbinding keeps a later index buffer binding from replacing that of the last mesh.
  glBindVertexArray(0);
}

void PrimitiveMeshes::Draw(PrimitiveShape shape) const {
  const Mesh& m = meshes_[static_cast<int>(shape)];
  glBindVertexArray(m.vao);
  // The null pointer means offset 0 in the index buffer of the bound vertex array.
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
