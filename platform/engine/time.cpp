/*
 * Resets the frame clocks and serves wall-clock time, either the system's or a pinned one.
 */
#include "platform/engine/time.h"

#include <optional>

namespace engine {
namespace {
std::optional<WallClock::TimePoint> pinned;
}

// Leaves maximumDeltaTime and a pinned wall clock as they are.
void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  time = 0.0;
  unscaledTime = 0.0;
  realtimeSinceStartup = 0.0;
  timeScale = 1.0f;
  fixedDeltaTime = 0.02f;
  frameCount = 0;
}

WallClock::TimePoint WallClock::Now() {
  return pinned ? *pinned : std::chrono::system_clock::now();
}

void WallClock::Pin(TimePoint at) { pinned = at; }
void WallClock::Unpin() { pinned.reset(); }

void WallClock::Advance(double seconds) {
  // Without a pin, Now reads the system clock, which moves on by itself.
  if (pinned) {
    *pinned += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
  }
}

}  // namespace engine
