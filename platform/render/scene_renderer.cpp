/*
 * Draws the scene as the main camera sees it. Collect sorts the shown components into lists for
 * this frame, and DrawMeshes then gives each mesh its strongest lights and draws it with the lit
 * shader. Solid meshes come first with depth writes, then translucent ones, particles and texts
 * blended over them. The lists hold plain pointers to components and are rebuilt on each Draw that
 * has a camera and a non-empty size. Init must succeed before the first Draw.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/media/dissolve_effect.h"
#include "platform/render/scene_query.h"

namespace engine {
namespace {

// World position and normal go on to the fragment shader, which works out light and fog per pixel.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Lambert lighting fading smoothly to nothing at each light's range; a playing video
// replaces the surface with an animated emissive picture.
constexpr const char* kFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uVideoTime;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightDirection[kMaxLights];
uniform vec4 uLightColor[kMaxLights];
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 VideoPicture(vec2 uv, float t) {
  float frame = floor(t * 12.0);
  float grain = Hash(floor(uv * 48.0) + frame);
  float band = 0.5 + 0.5 * sin(uv.y * 18.0 - t * 4.0);
  float glow = 0.6 + 0.4 * sin(uv.x * 6.0 + t * 1.7);
  return vec3(0.35, 0.45, 0.55) * band * glow + vec3(0.25) * grain;
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    float type = uLightDirection[i].w;
    vec3 toLight;
    float falloff = 1.0;
    if (type > 1.5) {
      toLight = -uLightDirection[i].xyz;
    } else {
      vec3 d = uLightPosition[i].xyz - vWorld;
      float range = uLightPosition[i].w;
      float dist = length(d);
      toLight = d / max(dist, 1e-4);
      float x = dist / range;
      float fade = clamp(1.0 - x * x, 0.0, 1.0);
      falloff = fade * fade;
      if (type > 0.5) {
        float cosOuter = uLightColor[i].w;
        float cosInner = mix(cosOuter, 1.0, 0.25);
        falloff *= smoothstep(cosOuter, cosInner, dot(-toLight, uLightDirection[i].xyz));
      }
    }
    light += uLightColor[i].rgb * falloff * max(dot(n, toLight), 0.0);
  }
  vec3 colour = uColor.rgb * light + uEmission;
  if (uVideoTime >= 0.0) colour = VideoPicture(vUv, uVideoTime);
  float fog = exp(-uFogDensity * length(vWorld - uCameraPosition));
  fragColor = vec4(mix(uFogColor, colour, fog), uColor.a);
}
)";

// Radius of the sphere around each unit primitive.
float UnitRadius(PrimitiveShape shape) {
  // Distances from the centre to the farthest point, rounded up so that culling never cuts a
  // visible edge: the box corner is at sqrt(0.75) = 0.866, the cylinder rim at sqrt(1.25) = 1.118
  // and the plane corner at sqrt(50) = 7.071.
  switch (shape) {
    case PrimitiveShape::Box:
      return 0.87f;
    case PrimitiveShape::Sphere:
      return 0.5f;
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
      return 1.12f;
    case PrimitiveShape::Plane:
      return 7.08f;
    case PrimitiveShape::Quad:
      return 0.71f;
  }
  return 1.0f;
}

float BoundingRadius(const Matrix4& model, PrimitiveShape shape) {
  // The first three columns are the scaled axes, so the longest one gives the largest scale: a box
  // scaled by (1, 3, 1) gets 3 * 0.87 = 2.61.
  const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                glm::length(Vector3(model[2]))});
  return scale * UnitRadius(shape);
}

const Material& FirstMaterial(const MeshRenderer& r) {
  // Static, so that the returned reference stays valid for renderers without materials.
  static const Material kDefault;
  return r.materials.empty() ? kDefault : r.materials.front();
}

bool Dissolved(const GameObject& go) {
  const auto* effect = go.GetComponent<DissolveEffect>();
  // Objects without the effect, or with it disabled, count as not dissolved and are drawn.
  return effect && effect->enabled() && !effect->shown();
}

Vector3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

bool SceneRenderer::Init() {
  // The uniform lookups below need a program that has been built.
  if (!lit_.Build(kVertexShader, kFragmentShader)) return false;
  meshes_.Build();
  u_.model = lit_.Uniform("uModel");
  u_.normalMatrix = lit_.Uniform("uNormalMatrix");
  u_.viewProjection = lit_.Uniform("uViewProjection");
  u_.cameraPosition = lit_.Uniform("uCameraPosition");
  u_.ambient = lit_.Uniform("uAmbient");
  u_.fogColor = lit_.Uniform("uFogColor");
  u_.fogDensity = lit_.Uniform("uFogDensity");
  u_.color = lit_.Uniform("uColor");
  u_.emission = lit_.Uniform("uEmission");
  u_.videoTime = lit_.Uniform("uVideoTime");
  u_.lightCount = lit_.Uniform("uLightCount");
  u_.lightPosition = lit_.Uniform("uLightPosition");
  u_.lightDirection = lit_.Uniform("uLightDirection");
  u_.lightColor = lit_.Uniform("uLightColor");
  return particles_.Init() && texts_.Init();
}

// Works in two passes because the meshes of the second need the videos found in the first. Lights
// are not tested against the view, since one off screen can still light something on it.
void SceneRenderer::Collect(Engine& engine, const FrameView& view) {
  opaque_.clear();
  translucent_.clear();
  lights_.clear();
  videos_.clear();
  particles_.Begin();
  texts_.Begin();
  ForEachShown<Behaviour>(engine, [&](Behaviour& b) {
    if (auto* light = dynamic_cast<const Light*>(&b)) {
      lights_.push_back(light);
    } else if (auto* video = dynamic_cast<const VideoPlayer*>(&b)) {
      // A paused video stays in the list, so its surface holds the picture at the current time.
      if (video->isPlaying() || video->isPaused()) videos_.push_back(video);
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(&b)) {
      particles_.Add(*particles, view);
    } else if (auto* text = dynamic_cast<const TextMesh*>(&b)) {
      texts_.Add(*text);
    }
  });
  ForEachShown<MeshRenderer>(engine, [&](const MeshRenderer& r) {
    if (Dissolved(r.gameObject())) return;
    // The shader takes a negative time as "no video"; 0 cannot serve for that because it is a
    // video's first moment.
    MeshDraw draw{&r, r.transform().localToWorldMatrix(), -1.0};
    // The fourth column is the object's position, which is also the middle of the shape because
    // the primitives are built around the origin.
    if (!view.SeesSphere(Vector3(draw.model[3]), BoundingRadius(draw.model, r.shape))) return;
    for (const VideoPlayer* video : videos_) {
      // If several videos target one renderer, the last one found wins.
      if (video->targetRenderer.get() == &r) draw.videoTime = video->time();
    }
    (FirstMaterial(r).color.a < 1 ? translucent_ : opaque_).push_back(draw);
  });
  // Near to far lets the depth test skip hidden surfaces; blended ones go far to near.
  auto distance = [&](const MeshDraw& d) {
    const Vector3 offset = Vector3(d.model[3]) - view.position;
    // The square sorts in the same order as the distance and saves a root: 2 and 3 become 4 and 9.
    return glm::dot(offset, offset);
  };
  std::sort(opaque_.begin(), opaque_.end(),
            [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) < distance(b); });
  std::sort(translucent_.begin(), translucent_.end(),
            [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) > distance(b); });
}

// Fills `out` with the lights that matter most to a sphere, strongest first. Directional lights
// count with their full intensity, others fade with distance; the direction of a spot light plays
// no part in the choice.
void SceneRenderer::PickLights(const Vector3& centre, float radius, ObjectLights& out) const {
  out.count = 0;
  for (const Light* light : lights_) {
    const Transform& t = light->transform();
    const Vector3 position = t.position();
    float weight = light->intensity;
    if (light->type != LightType::Directional) {
      // Measured to the sphere's near side, and 0 inside it: a light 5 from the centre of a sphere
      // of radius 1 has a gap of 4.
      const float gap = std::max(glm::length(position - centre) - radius, 0.0f);
      // This also catches a range of 0, so the division below has a positive divisor.
      if (gap >= light->range) continue;
      const float x = gap / light->range;
      // The same fade as in the fragment shader: a gap of 4 in a range of 8 gives x = 0.5 and a
      // factor of 0.75 * 0.75 = 0.5625.
      weight *= (1 - x * x) * (1 - x * x);
    }
    // Keep the strongest few, sorted by weight.
    int slot = out.count;
    // When the list is full, a light must beat the weakest entry, whose slot it then takes over.
    // kLightsPerObject must not exceed kMaxLights in the shader.
    if (slot == kLightsPerObject) {
      if (weight <= out.weight[kLightsPerObject - 1]) continue;
      --slot;
    } else {
      ++out.count;
    }
    // Shifts weaker lights down by one, all four arrays together. With weights 5, 3, 1 a new 4
    // moves 1 and 3 and lands in slot 1.
    for (; slot > 0 && out.weight[slot - 1] < weight; --slot) {
      out.weight[slot] = out.weight[slot - 1];
      out.position[slot] = out.position[slot - 1];
      out.direction[slot] = out.direction[slot - 1];
      out.color[slot] = out.color[slot - 1];
    }
    // spotAngle spans the whole cone, so 60 degrees becomes a half angle of 30 and a cosine of
    // 0.866. The clamp keeps the half angle below 90 degrees.
    const float halfAngle = glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f);
    out.weight[slot] = weight;
    // The shader divides by this w for point and spot lights, hence the lower limit.
    out.position[slot] = Vector4(position, std::max(light->range, 1e-3f));
    // The shader reads w above 1.5 as directional and above 0.5 as spot, so the numeric values of
    // LightType must fit these limits.
    out.direction[slot] = Vector4(t.forward(), static_cast<float>(light->type));
    out.color[slot] = Vector4(Rgb(light->color) * light->intensity, std::cos(halfAngle));
  }
}

// Expects lit_ in use with the frame's uniforms already set; only the values of each mesh are set
// here.
void SceneRenderer::DrawMeshes(bool translucent) {
  ObjectLights lights;
  for (const MeshDraw& draw : translucent ? translucent_ : opaque_) {
    PickLights(Vector3(draw.model[3]), BoundingRadius(draw.model, draw.renderer->shape), lights);
    const glm::mat3 linear(draw.model);
    // Keeps normals at right angles to the surface under uneven scale: stretching x by 2 scales
    // the normal's x by 0.5. The shader restores unit length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Material& material = FirstMaterial(*draw.renderer);
    // A mirroring scale turns the winding round.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CW : GL_CCW);
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, &draw.model[0][0]);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(u_.color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform3f(u_.emission, material.emission.r, material.emission.g, material.emission.b);
    glUniform1f(u_.videoTime, static_cast<float>(draw.videoTime));
    glUniform1i(u_.lightCount, lights.count);
    if (lights.count > 0) {
      glUniform4fv(u_.lightPosition, lights.count, &lights.position[0][0]);
      glUniform4fv(u_.lightDirection, lights.count, &lights.direction[0][0]);
      glUniform4fv(u_.lightColor, lights.count, &lights.color[0][0]);
    }
    // Planes and quads are one-sided in the data but are often seen from behind.
    const bool flat = draw.renderer->shape == PrimitiveShape::Plane ||
                      draw.renderer->shape == PrimitiveShape::Quad;
    if (flat) glDisable(GL_CULL_FACE);
    meshes_.Draw(draw.renderer->shape);
    if (flat) glEnable(GL_CULL_FACE);
  }
  // Particles, texts and the next frame count on the usual winding, whatever the last mesh needed.
  glFrontFace(GL_CCW);
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
  // The clear comes before the early return, so without a camera the picture is plain fog colour
  // instead of an old frame.
  glViewport(0, 0, width, height);
  glClearColor(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Camera* camera = Camera::main();
  // A height of 0 would also divide by zero in the aspect ratio.
  if (!camera || width <= 0 || height <= 0) return;
  const FrameView view =
      FrameView::From(*camera, static_cast<float>(width) / static_cast<float>(height));
  Collect(engine, view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // glUniform calls act on the program in use, so this must come first. Both DrawMeshes calls
  // share the values set here.
  lit_.Use();
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniform3f(u_.cameraPosition, view.position.x, view.position.y, view.position.z);
  glUniform3f(u_.ambient, settings.ambient.r, settings.ambient.g, settings.ambient.b);
  glUniform3f(u_.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
  glUniform1f(u_.fogDensity, settings.fogDensity);
  DrawMeshes(false);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by solid ones but write no depth, so they cannot cut each
  // other out.
  glDepthMask(GL_FALSE);
  DrawMeshes(true);
  // The particle batch switches to its own shader, so the translucent meshes have to be drawn
  // before it.
  particles_.Draw(view);
  texts_.Draw(view);
  // glClear obeys the depth mask, so leaving it off would keep old depth values in the next frame.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Stands after the batches because QuadBatch::Draw turns culling back on when it ends.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine
