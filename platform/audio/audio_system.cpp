/*
 * Keeps a fixed pool of voices as bookkeeping: a start claims a slot and records when it will end,
 * and whether it still plays is worked out from the real clock when asked. A voice is named by its
 * index together with a generation number, so a handle to a slot reused since then reads as not
 * playing. Stopping only sets a flag, and a stopped or ended slot is free for the next start. The
 * frame phase copies the positions of followed transforms into their voices.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <limits>

#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace engine {
namespace {

// Process-wide, so a handle kept from an earlier engine never matches a voice of a later one.
unsigned long long lastGeneration = 0;

}  // namespace

bool AudioSystem::Ended(double endsAt) {
  return Time::realtimeSinceStartup + 1e-6 >= endsAt;
}

void AudioSystem::RegisterItem(std::string name, float durationSeconds, bool loop) {
  items_[std::move(name)] = Item{std::max(0.0f, durationSeconds), loop};
}

const AudioSystem::Item& AudioSystem::FindItem(std::string_view name) {
  auto it = items_.find(name);
  if (it != items_.end()) return it->second;
  // Registered on first use so the warning comes once per name.
  Log::Warning("audio item '" + std::string(name) + "' is not registered; it plays for 1 s");
  return items_.emplace(std::string(name), Item{}).first->second;
}

float AudioSystem::ItemDuration(std::string_view item) {
  return FindItem(item).duration;
}

int AudioSystem::FreeOrOldestVoice() const {
  int oldest = 0;
  for (int i = 0; i < kVoiceCount; ++i) {
    if (!Busy(voices_[i])) return i;
    // Generations grow with each start, so the lowest one marks the voice started longest ago,
    // however much of it is left to play. A looping voice can be cut this way too.
    if (voices_[i].generation < voices_[oldest].generation) oldest = i;
  }
  return oldest;
}

AudioHandle AudioSystem::Start(std::string_view item, std::optional<Vector3> position,
                               Transform* follow, float volume, float delay) {
  const Item& found = FindItem(item);
  delay = std::max(0.0f, delay);
  if (follow) position = follow->position();
  const int index = FreeOrOldestVoice();
  Voice& v = voices_[index];
  v.item = item;
  v.generation = ++lastGeneration;
  // A looped item never ends by time and holds its voice until it is stopped or cut. Otherwise a 2
  // s item started at 10 with a delay of 0.5 ends at 12.5.
  v.endsAt = found.loop ? std::numeric_limits<double>::infinity()
                        : Time::realtimeSinceStartup + delay + found.duration;
  v.stopped = false;
  v.position = position;
  v.follow = follow;
  if (log_.size() == kMaxLogRecords) log_.erase(log_.begin());
  log_.push_back({std::string(item), position, volume, delay, Time::realtimeSinceStartup});
  return AudioHandle(index, v.generation);
}

void AudioSystem::StopItem(std::string_view item) {
  for (Voice& v : voices_) {
    if (v.item == item) v.stopped = true;
  }
}

bool AudioSystem::IsItemPlaying(std::string_view item) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.item == item && Busy(v); });
}

const AudioSystem::Voice* AudioSystem::Live(int voice, unsigned long long generation) const {
  if (voice < 0 || voice >= kVoiceCount) return nullptr;
  const Voice& v = voices_[voice];
  return v.generation == generation && Busy(v) ? &v : nullptr;
}

bool AudioSystem::IsPlaying(int voice, unsigned long long generation) const {
  return Live(voice, generation) != nullptr;
}

void AudioSystem::Stop(int voice, unsigned long long generation) {
  if (Live(voice, generation)) voices_[voice].stopped = true;
}

std::optional<Vector3> AudioSystem::Position(int voice, unsigned long long generation) const {
  const Voice* v = Live(voice, generation);
  if (!v) return std::nullopt;
  // Once the followed transform is gone, the position last stored by OnFramePhase is given.
  if (Transform* t = v->follow.get()) return t->position();
  return v->position;
}

void AudioSystem::OnFramePhase(float) {
  for (Voice& v : voices_) {
    if (Transform* t = v.follow.get(); t && Busy(v)) v.position = t->position();
  }
}

}  // namespace engine
