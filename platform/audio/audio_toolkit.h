#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_handle.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/transform.h"

namespace engine {

// Plays named items from a pool of AudioSystem::kVoiceCount voices; when all
// are busy the oldest sound is cut. An item never registered plays for 1 s.
// No sound is output here: the window front end may voice the pool.
class AudioToolkit {
 public:
  AudioToolkit() = delete;

  static void RegisterItem(std::string name, float durationSeconds, bool loop = false);
  static float ItemDuration(std::string_view item);

  // A delayed sound holds its voice from the call and is heard from now + delay.
  static AudioHandle Play(std::string_view item, float volume = 1, float delay = 0);
  static AudioHandle PlayAt(std::string_view item, Vector3 position, float volume = 1,
                            float delay = 0);
  static AudioHandle PlayOn(std::string_view item, Transform& follow, float volume = 1,
                            float delay = 0);
  // Stops every playing copy of the item.
  static void Stop(std::string_view item);
  static bool IsPlaying(std::string_view item);

  static const std::vector<PlayRecord>& PlayLog();
  static void ClearLog();
};

}  // namespace engine
