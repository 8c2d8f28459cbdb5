#pragma once

#include <functional>

namespace game {

// The start-up steps that an initialiser runs once per application run.
class StartupSteps {
 public:
  // Set by the scene that holds the main menu: gameplay and services do not
  // include each other.
  static inline std::function<void()> startMainMenuFlow;

  static void Run();
};

}  // namespace game
