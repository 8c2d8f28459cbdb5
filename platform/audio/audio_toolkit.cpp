/*
 * Forwards each static call to the AudioSystem module of the engine that is current at that
 * moment, so the class holds no state of its own.
 */
#include "platform/audio/audio_toolkit.h"

namespace engine {
namespace {

// Looked up on each call and not cached, since another engine can take the place of the current
// one. With no engine running, Engine::Current throws std::logic_error.
AudioSystem& System() {
  return Engine::Current().Module<AudioSystem>();
}

}  // namespace

void AudioToolkit::RegisterItem(std::string name, float durationSeconds, bool loop) {
  System().RegisterItem(std::move(name), durationSeconds, loop);
}

float AudioToolkit::ItemDuration(std::string_view item) {
  return System().ItemDuration(item);
}

AudioHandle AudioToolkit::Play(std::string_view item, float volume, float delay) {
  return System().Start(item, std::nullopt, nullptr, volume, delay);
}

AudioHandle AudioToolkit::PlayAt(std::string_view item, Vector3 position, float volume,
                                 float delay) {
  return System().Start(item, position, nullptr, volume, delay);
}

AudioHandle AudioToolkit::PlayOn(std::string_view item, Transform& follow, float volume,
                                 float delay) {
  return System().Start(item, std::nullopt, &follow, volume, delay);
}

void AudioToolkit::Stop(std::string_view item) {
  System().StopItem(item);
}

bool AudioToolkit::IsPlaying(std::string_view item) {
  return System().IsItemPlaying(item);
}

// This is the live log and not a copy: later plays and ClearLog change what the reference shows.
const std::vector<PlayRecord>& AudioToolkit::PlayLog() {
  return System().log();
}

void AudioToolkit::ClearLog() {
  System().ClearLog();
}

}  // namespace engine
