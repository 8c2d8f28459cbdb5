#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_handle.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace engine {

// One call of the toolkit, kept for tests.
struct PlayRecord {
  std::string item;
  std::optional<Vector3> position;  // where it started; none for a plain sound
  float volume = 1;
  float delay = 0;
  double time = 0;  // real time of the call
};

// The toolkit's items, voices and log, owned by the running engine so that
// every engine starts with none. Times are real time: sounds go on while the
// game is paused.
class AudioSystem : public EngineModule {
 public:
  static constexpr int kVoiceCount = 32;
  static constexpr float kUnknownItemSeconds = 1;
  static constexpr size_t kMaxLogRecords = 4096;

  // True once real time has reached `endsAt`, within the rounding of summed frame times.
  static bool Ended(double endsAt);

  void RegisterItem(std::string name, float durationSeconds, bool loop);
  float ItemDuration(std::string_view item);
  AudioHandle Start(std::string_view item, std::optional<Vector3> position, Transform* follow,
                    float volume, float delay);
  void StopItem(std::string_view item);
  bool IsItemPlaying(std::string_view item) const;
  const std::vector<PlayRecord>& log() const { return log_; }
  void ClearLog() { log_.clear(); }

  bool IsPlaying(int voice, unsigned long long generation) const;
  void Stop(int voice, unsigned long long generation);
  std::optional<Vector3> Position(int voice, unsigned long long generation) const;

  // Remembers where followed transforms are, for when they are destroyed.
  void OnFramePhase(float) override;

 private:
  struct Item {
    float duration = kUnknownItemSeconds;
    bool loop = false;
  };
  struct Voice {
    std::string item;
    unsigned long long generation = 0;  // 0: never used
    double endsAt = 0;
    bool stopped = true;
    std::optional<Vector3> position;  // for a follower, where it was last seen
    Ref<Transform> follow;
  };

  const Item& FindItem(std::string_view name);
  bool Busy(const Voice& v) const { return !v.stopped && !Ended(v.endsAt); }
  const Voice* Live(int voice, unsigned long long generation) const;
  int FreeOrOldestVoice() const;

  std::array<Voice, kVoiceCount> voices_;
  std::map<std::string, Item, std::less<>> items_;
  std::vector<PlayRecord> log_;
};

}  // namespace engine
