#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class GameServicesError {
  NotLoggedIn = 0,
  Success = 1,
  AchievementSubmitFailed = 2,
  AchievementAlreadySubmitted = 3,
  ScoreSubmitFailed = 4
};

std::string_view GameServicesErrorName(GameServicesError error);

// Stands in for the platform's game services: sign-in, leaderboards and
// achievements. Each request is worked on by a thread of the service after a
// latency of real time; its result comes back on the main thread through the
// engine's queue, as the real package delivers it. The screens are panels in
// the window. State lives with the engine, so each test's engine starts clean.
class GameServicesSdk {
 public:
  using LogInCallback = std::function<void(bool success)>;
  using SubmitCallback = std::function<void(bool success, GameServicesError error)>;

  struct Score {
    int leaderboard;
    int64_t score;
    friend bool operator==(const Score&, const Score&) = default;
  };

  static bool IsLoggedIn();
  static void LogIn(LogInCallback done);
  static void SubmitScore(int64_t score, int leaderboard, SubmitCallback done);
  static void SubmitAchievement(int achievement, SubmitCallback done);
  static void ShowLeaderboards();
  static void ShowAchievements();

  // The service's behaviour, set by tests and settings.
  static void SetLogInSucceeds(bool succeeds);
  static void SetLatency(double realSeconds);
  static void SetScoreSubmitFails(bool fails);
  static void SetAchievementSubmitFails(bool fails);

  // What the service holds and was asked.
  static std::vector<Score> SubmittedScores();
  static std::vector<int> UnlockedAchievements();
  static int RequestCount();
  // Blocks until every request handed to the service's thread has its result
  // queued for the main thread, or the bound has passed; true when idle.
  // Requests still within their latency need frames, not waiting.
  static bool WaitForIdle(std::chrono::milliseconds bound);
};

}  // namespace engine
