/*
 * Checks how the game services manager turns calls and service results into analytics events.
 * GameServicesRun builds a world with one manager and a service with a short latency; tests call
 * the manager, let Settle pump frames until the results are in, and compare the events as flat
 * strings. Values read before Settle show what a call does at once, values read after it show what
 * the result did. A test that needs a logged-in player calls LogIn first, which adds one event to
 * the front of the list.
 */
#include "services/engagement/game_services_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/game_services_sdk.h"
#include "support/world.h"

namespace game {
namespace {

using engine::AnalyticsSdk;
using engine::GameServicesSdk;

// Sample ids; the tests rely only on the two achievements differing and on these numbers turning
// up again in events and service records.
constexpr AchievementId kFirstAchievement{3};
constexpr AchievementId kSecondAchievement{11};
constexpr LeaderboardId kBoard{2};

// The manager with a quick service; results arrive from the service's thread.
class GameServicesRun {
 public:
  GameServicesRun() {
    AnalyticsSdk::Initialize();
    GameServicesSdk::SetLatency(0.1);
    manager = &world.Create("Game Services").AddComponent<GameServicesManager>();
  }

  // Frames until the service has nothing left to answer.
  void Settle() {
    // Each round steps first, so that the game can send requests and take in results, and then
    // waits for the service's thread; what it answers is delivered by the next round's step. The
    // fixed count leaves room for requests that follow from a result.
    for (int i = 0; i < 20; ++i) {
      world.Step();
      ASSERT_TRUE(GameServicesSdk::WaitForIdle(std::chrono::seconds(10)));
    }
  }

  void LogIn() {
    manager->LoginThePlayerAtStart();
    Settle();
  }

  // Flattens each event to name, then =value if it has one, then a space and key:value for each
  // parameter. An achievement submission reads AchievementSUBMITTED=3, while a failure without a
  // value reads LeadeboardSubmitFAILED Failure:ScoreSubmitFailed.
  std::vector<std::string> Events() const {
    std::vector<std::string> named;
    for (const auto& e : AnalyticsSdk::SentEvents()) {
      std::string line = e.name;
      if (e.value) line += "=" + *e.value;
      for (const auto& [k, v] : e.parameters) line += " " + k + ":" + v;
      named.push_back(line);
    }
    return named;
  }

  test::World world;
  // Owned by its game object in the world, so it must not be used once that object is destroyed.
  GameServicesManager* manager = nullptr;
};

TEST(GameServices, TheLogInResultIsReported) {
  for (bool succeeds : {true, false}) {
    GameServicesRun run;
    GameServicesSdk::SetLogInSucceeds(succeeds);
    run.LogIn();
    EXPECT_EQ(run.Events(), std::vector<std::string>{succeeds ? "GameServicesLogin=Success"
                                                              : "GameServicesLogin=Failed"});
  }
}

TEST(GameServices, NothingIsSubmittedWhileLoggedOutOrSwitchedOff) {
  for (bool switchedOff : {false, true}) {
    GameServicesRun run;
    if (switchedOff) {
      // Logging in first leaves the switch as the only thing that can block the calls in this
      // round.
      run.LogIn();
      run.manager->_areGameServicesON = false;
      // A second log-in is tried with the switch off. If it got through, its result would add an
      // event during Settle and break the event count below.
      run.manager->LoginThePlayerAtStart();
    }
    const int requests = GameServicesSdk::RequestCount();
    const size_t events = AnalyticsSdk::SentEvents().size();
    run.manager->SubmitScoreToLeaderboard(500, kBoard);
    run.manager->SubmitAnAchievement(kFirstAchievement);
    run.Settle();
    EXPECT_EQ(GameServicesSdk::RequestCount(), requests);
    EXPECT_EQ(AnalyticsSdk::SentEvents().size(), events);
    // A refused score is not remembered either.
    EXPECT_EQ(run.manager->lastScore, 0);
  }
}

TEST(GameServices, EachSuccessNamesWhatItsOwnRequestSubmitted) {
  GameServicesRun run;
  run.LogIn();
  run.manager->SubmitAnAchievement(kFirstAchievement);
  run.manager->SubmitAnAchievement(kSecondAchievement);
  run.manager->SubmitScoreToLeaderboard(1200, kBoard);
  // 2 to the power of 40 does not fit in 32 bits, so the score has to stay 64 bits wide all the
  // way to the event and the service.
  run.manager->SubmitScoreToLeaderboard(int64_t{1} << 40, kBoard);
  // Both fields already hold the later submission before any result is in. The success events
  // below still name 3 and 1200 first, so each result must carry its own request's value instead
  // of reading these fields.
  EXPECT_EQ(run.manager->lastAchievement, kSecondAchievement);
  EXPECT_EQ(run.manager->lastScore, int64_t{1} << 40);
  run.Settle();
  EXPECT_EQ(run.Events(),
            (std::vector<std::string>{"GameServicesLogin=Success", "AchievementSUBMITTED=3",
                                      "AchievementSUBMITTED=11", "AchievementSubmitSUCCESS=3",
                                      "AchievementSubmitSUCCESS=11", "LeadeboardSubmitSUCCESS=1200",
                                      "LeadeboardSubmitSUCCESS=1099511627776"}));
  EXPECT_EQ(GameServicesSdk::SubmittedScores(),
            (std::vector<GameServicesSdk::Score>{{2, 1200}, {2, int64_t{1} << 40}}));
}

TEST(GameServices, FailuresAreLoggedAndReportedByTheErrorsName) {
  GameServicesRun run;
  run.LogIn();
  // This one succeeds, so that submitting the same achievement again below is refused as a
  // duplicate.
  run.manager->SubmitAnAchievement(kFirstAchievement);
  run.Settle();
  GameServicesSdk::SetScoreSubmitFails(true);
  run.manager->SubmitScoreToLeaderboard(70, kBoard);
  run.manager->SubmitAnAchievement(kFirstAchievement);
  run.Settle();
  EXPECT_TRUE(engine::Log::Contains("Score failed to submit: ScoreSubmitFailed"));
  EXPECT_TRUE(engine::Log::Contains("Achievement failed to submit: AchievementAlreadySubmitted"));
  const std::vector<std::string> events = run.Events();
  // The first four are the log-in, the first submission, its success and the second submission.
  // The two failures follow at 4 and 5; the ASSERT keeps those indexes in range.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[4], "LeadeboardSubmitFAILED Failure:ScoreSubmitFailed");
  EXPECT_EQ(events[5], "AchievementSubmitFAILED Failure:AchievementAlreadySubmitted");
}

TEST(GameServices, TheScreensShowWithoutAnySwitchOrLogIn) {
  GameServicesRun run;
  // The switch is off and LogIn was not called, so neither can be a condition for showing the
  // screens.
  run.manager->_areGameServicesON = false;
  run.manager->ShowAchievementsUI();
  EXPECT_NE(engine::GameObject::Find("Game Services Screen"), nullptr);
  run.manager->ShowLeaderboardsUI();
  run.world.Step();
  EXPECT_NE(engine::GameObject::Find("Game Services Screen"), nullptr);
}

TEST(GameServices, AResultForAManagerThatIsGoneIsDropped) {
  GameServicesRun run;
  run.LogIn();
  run.manager->SubmitAnAchievement(kFirstAchievement);
  // The request is already on its way: the service still unlocks the achievement, but no success
  // event may follow. run.manager must not be used after this line.
  engine::Destroy(run.manager->gameObject());
  run.Settle();
  EXPECT_EQ(run.Events().back(), "AchievementSUBMITTED=3");
  EXPECT_EQ(GameServicesSdk::UnlockedAchievements(), std::vector<int>{3});
}

}  // namespace
}  // namespace game
