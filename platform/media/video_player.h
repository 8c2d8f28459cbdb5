#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/media/mesh_renderer.h"

namespace engine {

// Playback state of a clip shown on a renderer. The time is derived from
// game time when read, so a playing video costs nothing per frame.
class VideoPlayer : public Behaviour {
 public:
  std::string clip;
  bool isLooping = true;
  Ref<MeshRenderer> targetRenderer;

  void Play();
  void Pause();
  // Rewinds to the start.
  void Stop();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds played, in game time.
  double time() const;

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  double elapsed_ = 0;    // up to the last pause
  double resumedAt_ = 0;  // game time of the last Play
};

}  // namespace engine
