/*
 * Computes every particle afresh from game time and its index and adds it to the batch as a quad
 * facing the camera.
 */
#include "platform/render/particle_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace engine {
namespace {

float Hash01(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // The low 24 bits over 2^24 give a value from 0 up to but not including 1.
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace

void ParticleRenderer::Add(const ParticleSystem& system, const FrameView& view) {
  if (!system.isPlaying()) return;
  // A rate of 20 gives 20 * 1.5 = 30 particles; the lower bound of 1 also keeps the division by
  // count valid.
  const int count = std::clamp(static_cast<int>(system.rate * kLifetime), 1, kMaxPerSystem);
  const Transform& t = system.transform();
  const Vector3 origin = t.position();
  const Vector3 up = t.up(), right = t.right(), forward = t.forward();
  const float cycles = static_cast<float>(Time::time) / kLifetime;
  for (int i = 0; i < count && !batch_.Full(); ++i) {
    // Spreads births evenly over a lifetime: of 30 particles, number 15 runs half a cycle ahead of
    // number 0.
    const float cycle = cycles + static_cast<float>(i) / static_cast<float>(count);
    const float phase = cycle - std::floor(cycle);
    // The whole part of the cycle changes at each rebirth, which gives the particle a new
    // direction.
    const uint32_t seed = static_cast<uint32_t>(i) * 7919u +
                          static_cast<uint32_t>(static_cast<int64_t>(std::floor(cycle))) * 104729u;
    const float sx = Hash01(seed) * 2 - 1, sz = Hash01(seed ^ 0x9e3779b9u) * 2 - 1;
    const float age = phase * kLifetime;
    const Vector3 centre = origin + (up + 0.35f * (sx * right + sz * forward)) * (0.6f * age);
    const float half = system.startSize * (0.5f + 0.5f * phase);
    const Vector3 r = view.right * half, u = view.up * half;
    const Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
    Color color = system.startColor;
    color.a *= 1 - phase;
    batch_.Add(corners, {0, 0, 1, 1}, color);
  }
}

}  // namespace engine
