#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"

namespace engine {

// Animation state for game code, tests and the renderer; it plays no motion itself.
class Animator : public Behaviour {
 public:
  float speed = 1;

  void Play(std::string_view state);
  const std::string& currentState() const { return currentState_; }
  // Every state played so far, oldest first.
  const std::vector<std::string>& playedStates() const { return playedStates_; }

  void SetBool(std::string_view name, bool value);
  // An unset parameter reads false.
  bool GetBool(std::string_view name) const;

 private:
  std::string currentState_;
  std::vector<std::string> playedStates_;
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
