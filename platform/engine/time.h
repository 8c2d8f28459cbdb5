#pragma once

#include <chrono>

namespace engine {

// Frame clocks, written by the engine once per frame.
struct Time {
  static inline float deltaTime = 0.0f;          // real frame time times timeScale
  static inline float unscaledDeltaTime = 0.0f;  // real frame time
  static inline double time = 0.0;               // game seconds since start-up
  static inline double unscaledTime = 0.0;
  static inline double realtimeSinceStartup = 0.0;  // monotonic, runs at time scale 0
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline long long frameCount = 0;

  static void Reset();
};

// The device's wall clock, for expiries. Tests pin it; the engine moves a
// pinned clock on by the real frame time.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  static void Pin(TimePoint at);
  static void Unpin();
  static void Advance(double seconds);
};

}  // namespace engine
