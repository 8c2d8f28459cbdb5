/*
 * Records the requested states and named flags; replaying the current state still adds an entry to
 * the history, which is never trimmed here.
 */
#include "platform/media/animator.h"

namespace engine {

void Animator::Play(std::string_view state) {
  currentState_ = state;
  playedStates_.push_back(currentState_);
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    bools_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace engine
