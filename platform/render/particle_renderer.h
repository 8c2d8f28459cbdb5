#pragma once

#include "platform/media/particle_system.h"
#include "platform/render/frame_view.h"
#include "platform/render/quad_batch.h"

namespace engine {

// Playing particle systems as billboards. The engine keeps no particles,
// so each one is placed from game time: born at the emitter, rising and
// spreading, fading over its life.
class ParticleRenderer {
 public:
  static constexpr int kMaxParticles = 8192;
  static constexpr int kMaxPerSystem = 512;
  static constexpr float kLifetime = 1.5f;

  bool Init() { return batch_.Init(); }
  void Begin() { batch_.Clear(); }
  void Add(const ParticleSystem& system, const FrameView& view);
  void Draw(const FrameView& view) { batch_.Draw(view.viewProjection, 0); }

 private:
  QuadBatch batch_{kMaxParticles};
};

}  // namespace engine
