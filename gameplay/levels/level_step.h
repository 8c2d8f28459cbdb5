#pragma once

#include <functional>

namespace game {

// A milestone (group, stone) as the props report it.
struct MilestonePair {
  int group = 0;
  int stone = 0;
  friend bool operator==(const MilestonePair&, const MilestonePair&) = default;
};

// One numbered step of a level script; step N is entry N - 1 of the table.
struct LevelStep {
  // The pair that completes the step; none for steps that a counter or the
  // gaming PC ends.
  MilestonePair pair{-1, -1};
  // The step's panel operations and scripted effects, run before the raise.
  std::function<void()> effects;
  // The effects raise the step and send its event themselves (chained pairs,
  // effects after the raise, steps that a routine completes later).
  bool closesItself = false;
};

}  // namespace game
