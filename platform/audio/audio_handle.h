#pragma once

#include <optional>

#include "platform/math/math.h"

namespace engine {

// A sound started by the audio toolkit. It reads as empty once the sound has
// ended, was stopped, or its pooled voice went to another sound.
class AudioHandle {
 public:
  AudioHandle() = default;

  bool IsPlaying() const;
  void Stop() const;
  explicit operator bool() const { return IsPlaying(); }
  // Where the sound plays: its fixed point, the followed transform (or where
  // that was last seen), or none for a plain sound or an empty handle.
  std::optional<Vector3> position() const;

 private:
  friend class AudioSystem;
  AudioHandle(int voice, unsigned long long generation) : voice_(voice), generation_(generation) {}

  int voice_ = -1;
  unsigned long long generation_ = 0;
};

}  // namespace engine
