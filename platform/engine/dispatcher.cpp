/*
 * Hands actions queued from any thread to the thread that calls Drain; while draining is off they
 * stay queued in order.
 */
#include "platform/engine/dispatcher.h"

#include "platform/engine/engine.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadDispatcher::SetDraining(bool on) {
  std::lock_guard lock(mutex_);
  draining_ = on;
}

bool MainThreadDispatcher::draining() const {
  std::lock_guard lock(mutex_);
  return draining_;
}

size_t MainThreadDispatcher::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadDispatcher::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (!draining_ || queue_.empty()) return;
    // The swap lets the actions run without the lock, so one that calls Enqueue does not deadlock
    // on the mutex.
    batch_.swap(queue_);
  }
  for (auto& action : batch_) Engine::Guard("dispatched action", action);
  batch_.clear();
}

MainThreadDispatcher& MainThreadDispatcher::Instance() { return Engine::Current().dispatcher(); }

}  // namespace engine
