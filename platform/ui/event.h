#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {

// Listeners of a widget event. A listener may add or remove listeners while
// the event runs: the change applies from the next Invoke. What a listener
// throws is logged and the others still run.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const std::vector<Listener> running = listeners_;
    for (const Listener& listener : running) {
      Engine::Guard("UI listener", [&] { listener(args...); });
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
