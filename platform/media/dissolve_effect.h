#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// Dissolves its object out of view and back; starts shown.
class DissolveEffect : public Behaviour {
 public:
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool shown() const { return shown_; }

 private:
  bool shown_ = true;
};

}  // namespace engine
