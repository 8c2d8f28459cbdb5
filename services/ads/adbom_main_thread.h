#pragma once

#include <functional>
#include <utility>

#include "platform/engine/engine.h"

namespace game {

// Hands a callback that arrives on an SDK's thread to the main thread. Made on
// the main thread. It goes through the engine's own queue, which always
// drains: the game's dispatcher is switched off after a consent form.
class AdbomMainThread {
 public:
  AdbomMainThread() : engine_(&engine::Engine::Current()) {}
  void Post(std::function<void()> action) const { engine_->Post(std::move(action)); }

 private:
  engine::Engine* engine_;
};

}  // namespace game
