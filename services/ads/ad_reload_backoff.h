#pragma once

#include <algorithm>
#include <cmath>

namespace game {

// The wait before the next try after `failures` consecutive failures, the
// count taken after it was raised: 2, 4, 8, ... up to 2^maxExponent seconds.
inline float AdBackoffSeconds(int failures, int maxExponent = 7) {
  return std::exp2(static_cast<float>(std::clamp(failures, 0, maxExponent)));
}

}  // namespace game
