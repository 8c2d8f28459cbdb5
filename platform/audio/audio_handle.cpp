/*
 * Forwards calls on a sound handle to the current engine's audio system, which gets the voice and
 * its generation together.
 */
#include "platform/audio/audio_handle.h"

#include "platform/audio/audio_system.h"

namespace engine {
namespace {

AudioSystem* RunningSystem() {
  // A handle may outlive its engine: without an audio system it reads as not playing, and Stop
  // does nothing.
  Engine* e = Engine::TryCurrent();
  return e ? e->FindModule<AudioSystem>() : nullptr;
}

}  // namespace

bool AudioHandle::IsPlaying() const {
  const AudioSystem* s = RunningSystem();
  return s && s->IsPlaying(voice_, generation_);
}

void AudioHandle::Stop() const {
  if (AudioSystem* s = RunningSystem()) s->Stop(voice_, generation_);
}

std::optional<Vector3> AudioHandle::position() const {
  const AudioSystem* s = RunningSystem();
  return s ? s->Position(voice_, generation_) : std::nullopt;
}

}  // namespace engine
