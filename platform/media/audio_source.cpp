/*
 * Stores an end time when a clip starts and compares against it when asked, so playing_ stays true
 * after the clip runs out.
 */
#include "platform/media/audio_source.h"

#include "platform/audio/audio_toolkit.h"
#include "platform/engine/time.h"

namespace engine {

void AudioSource::Play() {
  if (clip.empty()) return;
  playing_ = true;
  endsAt_ = Time::realtimeSinceStartup + AudioToolkit::ItemDuration(clip);
}

bool AudioSource::isPlaying() const {
  return playing_ && (loop || !AudioSystem::Ended(endsAt_));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace engine
