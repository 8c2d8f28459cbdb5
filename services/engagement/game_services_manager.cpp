/*
 * Forwards sign-in, score and achievement requests to the game services SDK and turns the answers
 * into analytics events. A submit must pass CanSubmit, then goes out with a callback built by
 * Deliver, which leads back to the matching result method. The leaderboard and achievement screens
 * are opened without that check.
 */
#include "services/engagement/game_services_manager.h"

#include "platform/engine/log.h"
#include "platform/sdk/analytics_sdk.h"
#include "services/common/set_up_singleton.h"

namespace game {
namespace {

using engine::AnalyticsSdk;
using engine::GameServicesError;
using engine::GameServicesSdk;

// A result for a manager that is gone by then is dropped.
template <class... Args, class Handler>
auto Deliver(GameServicesManager& manager, Handler handler) {
  // The Ref is tested when the SDK answers, not when the request is made; a bare this could dangle
  // by then. The handler gets the manager as an argument, so the lambdas passed in need to capture
  // nothing but the submitted value.
  return [self = engine::Ref<GameServicesManager>(&manager), handler](Args... args) {
    if (self) handler(*self, args...);
  };
}

void ReportFailure(const char* logLine, const char* event, GameServicesError error) {
  // logLine is a bare character pointer, so the concatenation below relies on name being a
  // std::string.
  const std::string name(engine::GameServicesErrorName(error));
  engine::Log::Error(logLine + name);
  AnalyticsSdk::CustomEvent(event, {{"Failure", name}});
}

}  // namespace

std::string ToText(AchievementId id) {
  return std::to_string(static_cast<int>(id));
}

void GameServicesManager::Awake() {
  SetUpSingleton(*this, instance);
}

// Asked anew at each submit, so a login that completes later counts from the next call on. A
// submit refused here is dropped, with no event and no retry.
bool GameServicesManager::CanSubmit() const {
  return _areGameServicesON && GameServicesSdk::IsLoggedIn();
}

void GameServicesManager::LoginThePlayerAtStart() {
  if (!_areGameServicesON) return;
  GameServicesSdk::LogIn(Deliver<bool>(
      *this, [](GameServicesManager& self, bool success) { self.OnLoginResult(success); }));
}

void GameServicesManager::SubmitScoreToLeaderboard(int64_t score, LeaderboardId leaderboard) {
  if (!CanSubmit()) return;
  // Set after the check, so a refused submit leaves the last remembered score as it was.
  lastScore = score;
  GameServicesSdk::SubmitScore(
      score, static_cast<int>(leaderboard),
      Deliver<bool, GameServicesError>(
          *this, [score](GameServicesManager& self, bool success, GameServicesError error) {
            self.OnScoreSubmitResult(success, error, score);
          }));
}

void GameServicesManager::SubmitAnAchievement(AchievementId achievement) {
  if (!CanSubmit()) return;
  lastAchievement = achievement;
  GameServicesSdk::SubmitAchievement(
      static_cast<int>(achievement),
      Deliver<bool, GameServicesError>(
          *this, [achievement](GameServicesManager& self, bool success, GameServicesError error) {
            self.OnAchievementSubmitResult(success, error, achievement);
          }));
  // Marks the request, not its outcome: success or failure is reported separately by
  // OnAchievementSubmitResult.
  AnalyticsSdk::CustomEvent("AchievementSUBMITTED", ToText(achievement));
}

void GameServicesManager::ShowLeaderboardsUI() {
  GameServicesSdk::ShowLeaderboards();
}

void GameServicesManager::ShowAchievementsUI() {
  GameServicesSdk::ShowAchievements();
}

void GameServicesManager::OnLoginResult(bool success) {
  AnalyticsSdk::CustomEvent("GameServicesLogin", success ? "Success" : "Failed");
}

// Each result names what its own request submitted, not the last remembered
// value, so two quick submits report both.
void GameServicesManager::OnScoreSubmitResult(bool success, GameServicesError error,
                                              int64_t score) {
  if (success) {
    AnalyticsSdk::CustomEvent("LeadeboardSubmitSUCCESS", std::to_string(score));
    return;
  }
  ReportFailure("Score failed to submit: ", "LeadeboardSubmitFAILED", error);
}

void GameServicesManager::OnAchievementSubmitResult(bool success, GameServicesError error,
                                                    AchievementId achievement) {
  if (success) {
    AnalyticsSdk::CustomEvent("AchievementSubmitSUCCESS", ToText(achievement));
    return;
  }
  ReportFailure("Achievement failed to submit: ", "AchievementSubmitFAILED", error);
}

}  // namespace game
