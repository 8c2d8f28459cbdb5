#pragma once

namespace game {

// The start-up steps that an initialiser runs once per application run.
class StartupSteps {
 public:
  static constexpr const char* PREF_UNIQUE_USER = "Unique_User_recorded";

  // Runs the steps unless `initialized` is set, and sets it first.
  static void RunOnce(bool& initialized);
  static void Run();
};

}  // namespace game
