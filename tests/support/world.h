#pragma once

#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace test {

// A fresh engine stepped with a fixed frame time equal to the fixed step, so
// each frame runs exactly one physics step. Logs are kept, not echoed, and
// the preferences live in memory.
class World {
 public:
  static constexpr float kFrameTime = 0.02f;

  World();
  ~World();

  engine::Engine& engine() { return engine_; }
  engine::GameObject& Create(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
  void Step(int frames = 1);
  // Whole frames covering `seconds` of real time.
  void StepSeconds(double seconds);
  // Presses a button so that it reads as down for the next frame, then steps it.
  void Tap(std::string_view button);

 private:
  engine::Engine engine_;
};

}  // namespace test
