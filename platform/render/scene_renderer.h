#pragma once

#include <array>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/math/math.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/video_player.h"
#include "platform/render/frame_view.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_program.h"
#include "platform/render/text_mesh_renderer.h"

namespace engine {

// Draws the loaded scenes from the main camera: lit primitives, videos on
// their target renderers, particles and 3D text. Buffers are kept between
// frames, so a steady scene draws without allocating.
class SceneRenderer {
 public:
  static constexpr int kLightsPerObject = 8;

  bool Init();
  // Clears and draws into the current framebuffer of `width` x `height` pixels.
  void Draw(Engine& engine, int width, int height);

  RenderSettings settings;

 private:
  struct MeshDraw {
    const MeshRenderer* renderer;
    Matrix4 model;
    double videoTime;  // negative: no video playing on it
  };
  struct ObjectLights {
    int count = 0;
    std::array<Vector4, kLightsPerObject> position{};   // xyz, range
    std::array<Vector4, kLightsPerObject> direction{};  // xyz, type
    std::array<Vector4, kLightsPerObject> color{};      // rgb times intensity, cos of the cone
    std::array<float, kLightsPerObject> weight{};
  };

  void Collect(Engine& engine, const FrameView& view);
  void PickLights(const Vector3& centre, float radius, ObjectLights& out) const;
  void DrawMeshes(bool translucent);

  ShaderProgram lit_;
  PrimitiveMeshes meshes_;
  ParticleRenderer particles_;
  TextMeshRenderer texts_;
  std::vector<MeshDraw> opaque_;
  std::vector<MeshDraw> translucent_;
  std::vector<const Light*> lights_;
  std::vector<const VideoPlayer*> videos_;
  struct {
    GLint model, normalMatrix, viewProjection, cameraPosition, ambient, fogColor, fogDensity, color,
        emission, videoTime, lightCount, lightPosition, lightDirection, lightColor;
  } u_{};
};

}  // namespace engine
