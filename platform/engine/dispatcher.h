#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// A locked queue of actions that any thread may add to; the frame loop
// drains it once per frame while draining is on.
class MainThreadDispatcher {
 public:
  explicit MainThreadDispatcher(bool draining) : draining_(draining) {}

  void Enqueue(std::function<void()> action);
  void SetDraining(bool on);
  bool draining() const;
  size_t pending() const;
  // Runs what was queued before the call; actions queued meanwhile wait.
  void Drain();

  // The game's dispatcher of the running engine.
  static MainThreadDispatcher& Instance();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  std::deque<std::function<void()>> batch_;  // only touched by the draining thread
  bool draining_;
};

}  // namespace engine
