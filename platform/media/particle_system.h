/*
 * Holds emitter settings and a playing flag that starts off; no code here spawns or moves
 * particles.
 */
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  Color startColor;
  float startSize = 0.1f;
  float rate = 20;  // particles per second

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace engine
