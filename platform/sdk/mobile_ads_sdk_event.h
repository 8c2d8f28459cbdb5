#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// An event of the simulated mobile ads SDK. It is raised on the SDK's own
// thread while the game adds and removes handlers on the main thread, so both
// sides lock; a handler removed while the event runs may still run that once.
template <class... Args>
class MobileAdsEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    handlers_.erase(id);
  }
  size_t listenerCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void Raise(Args... args) const {
    std::vector<Handler> running;
    {
      std::lock_guard lock(mutex_);
      for (const auto& [id, handler] : handlers_) running.push_back(handler);
    }
    for (const Handler& handler : running) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::map<int, Handler> handlers_;
  int lastId_ = 0;
};

}  // namespace engine
