/*
 * Turns what the audio log and the shared prop journal recorded into fresh lists and counts a test
 * can compare, and compares rotations and positions within a tolerance.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levels/level_step.h"
#include "gameplay/support/prop_doubles.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/math/math.h"

namespace test {

using Pairs = std::vector<game::MilestonePair>;

inline std::vector<std::string> Sounds() {
  std::vector<std::string> items;
  for (const auto& record : engine::AudioToolkit::PlayLog()) items.push_back(record.item);
  return items;
}

inline int SoundCount(std::string_view item) {
  const auto sounds = Sounds();
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), item));
}

// The journal entries that start with `prefix`.
inline std::vector<std::string> CallsOf(std::string_view prefix) {
  std::vector<std::string> calls;
  for (const auto& call : PropCalls()) {
    // Searching backwards from position 0 can match only at the start, so an empty prefix returns
    // the whole journal.
    if (call.rfind(prefix, 0) == 0) calls.push_back(call);
  }
  return calls;
}

inline bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
  // q and -q turn alike, hence the absolute value. For unit quaternions the limit lets through
  // about half a degree.
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

inline bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
  return glm::length(a - b) < tolerance;
}

}  // namespace test

namespace game {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MilestonePair.
inline void PrintTo(const MilestonePair& pair, std::ostream* os) {
  *os << "(" << pair.group << ", " << pair.stone << ")";
}
}  // namespace game
