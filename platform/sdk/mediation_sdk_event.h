#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Removes its handler from its event when reset or destroyed, also safely
// after the event itself is gone.
class MediationSdkSubscription {
 public:
  MediationSdkSubscription() = default;
  explicit MediationSdkSubscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  MediationSdkSubscription(MediationSdkSubscription&& other) noexcept
      : remove_(std::exchange(other.remove_, {})) {}
  MediationSdkSubscription& operator=(MediationSdkSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, {});
    }
    return *this;
  }
  ~MediationSdkSubscription() { Reset(); }

  void Reset() {
    if (auto remove = std::exchange(remove_, {})) remove();
  }

 private:
  std::function<void()> remove_;
};

// An event of the simulated ad mediation SDK, raised on the main thread only.
template <class... Args>
class MediationSdkEvent {
  using Handler = std::function<void(Args...)>;
  using Handlers = std::map<int, std::shared_ptr<Handler>>;

 public:
  [[nodiscard]] MediationSdkSubscription Add(Handler handler) {
    const int id = ++lastId_;
    handlers_->emplace(id, std::make_shared<Handler>(std::move(handler)));
    return MediationSdkSubscription([weak = std::weak_ptr<Handlers>(handlers_), id] {
      if (auto handlers = weak.lock()) handlers->erase(id);
    });
  }
  size_t listenerCount() const { return handlers_->size(); }

  // Handlers removed while it runs are skipped; handlers added are not run.
  // A handler may free the event's owner.
  void Raise(Args... args) const {
    std::shared_ptr<Handlers> handlers = handlers_;
    std::vector<std::pair<int, std::shared_ptr<Handler>>> snapshot(handlers->begin(),
                                                                   handlers->end());
    for (auto& [id, handler] : snapshot) {
      if (handlers->contains(id)) (*handler)(args...);
    }
  }

 private:
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
  int lastId_ = 0;
};

}  // namespace engine
