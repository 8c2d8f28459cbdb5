#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/sdk/game_services_sdk.h"

namespace game {

// The game defines no achievements or leaderboards yet; a value's text is
// its decimal number, which is also its id on the platform.
enum class AchievementId : int {};
enum class LeaderboardId : int {};

std::string ToText(AchievementId id);

// Sign-in, leaderboards and achievements of the platform's game services,
// each result reported as an analytics event. Entry points for menus and UI
// handlers. Persistent (SetUpSingleton).
class GameServicesManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GameServicesManager> instance;

  bool _areGameServicesON = true;
  AchievementId lastAchievement{};
  int64_t lastScore = 0;

  bool AreGameServicesON() const { return _areGameServicesON; }

  void Awake() override;
  void LoginThePlayerAtStart();
  // Only when on and logged in.
  void SubmitScoreToLeaderboard(int64_t score, LeaderboardId leaderboard);
  void SubmitAnAchievement(AchievementId achievement);
  void ShowLeaderboardsUI();
  void ShowAchievementsUI();

 private:
  bool CanSubmit() const;
  void OnLoginResult(bool success);
  void OnScoreSubmitResult(bool success, engine::GameServicesError error, int64_t score);
  void OnAchievementSubmitResult(bool success, engine::GameServicesError error,
                                 AchievementId achievement);
};

}  // namespace game
