#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace engine {

// A sound on an object. Without loop it plays for the clip's duration as
// registered with the audio toolkit, in real time.
class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  // Restarts the clip; without a clip it does nothing.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const;

  // Like the engines the game was made for: play each time the object is
  // shown, and fall silent when it is hidden.
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool playing_ = false;
  double endsAt_ = 0;  // real time
};

}  // namespace engine
