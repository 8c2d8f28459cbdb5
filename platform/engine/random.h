#pragma once

#include <cstdint>

namespace engine {

// Seeded, so that frame-stepped runs repeat exactly.
class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [min, max].
  static float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  static float value();  // [0, 1]
};

}  // namespace engine
