#pragma once

#include <vector>

namespace game {

// What the six levels do differently in the shared intro and level end.
enum class IntroLight { Header0, Line00 };

enum class IntroExtra {
  RingPhone,
  CryAtBabyHead,     // "BabyCry" at the position of the baby's head
  BabyStayOnGround,  // the baby's animation state "StayOnGround"
  LockGamingRoomDoor,
  CryOnGirlHead,  // "BabyCry" following the girl's head
};

enum class EndAction {
  Wait,
  ShowWinPanel,
  StoreProgress,
  LevelComplete,
  RequestRating,
  LoadNextLevel,  // the build index after the stored progress
  LoadMainMenu,
  PlayDoorOpen,
  PlayPhoneMessage,  // the phone plays the next recorded message
  CloseFinalGroup,   // close group 7
  HideInstructions,
  ShowGoodNight,
  HideGoodNight,
};

struct EndStep {
  EndAction action;
  float seconds = 0.0f;  // of a Wait, in game time
};

struct LevelDifferences {
  IntroLight litAtIntro;
  std::vector<IntroExtra> introExtras;
  // The step at which the gaming PC ends the level; 0 where it does not.
  int finalStep = 0;
  bool finalStepBlocksPlayer = false;
  std::vector<EndStep> levelEnd;
  int storedProgress;  // "Last_LevelPROG" after the level
};

// Levels 1 to 6.
const LevelDifferences& DifferencesOfLevel(int level);

}  // namespace game
