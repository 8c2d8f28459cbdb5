/*
 * Draws all numbers from one shared generator, so the same seed and order of calls repeat the same
 * sequence.
 */
#include "platform/engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) {
  if (max < min) return min;
  // The generator's largest value gives exactly 1, so max can come up.
  const double unit =
      static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (max - min) * unit);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes its upper bound: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
