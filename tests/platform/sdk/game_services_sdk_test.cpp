/*
 * Exercises log-in, submissions and the built-in screens of the game services. Requests are worked
 * on by a service thread, but their callbacks run on the main thread during a frame, so tests
 * alternate between stepping the world and waiting for that thread. The helpers wrap this loop and
 * turn a callback into a return value. A log-in must succeed before submissions are accepted.
 */
#include "platform/sdk/game_services_sdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/world.h"

namespace {

using engine::GameServicesError;
using engine::GameServicesSdk;

// Limits a single wait for the service's thread, not a whole test.
constexpr auto kBound = std::chrono::seconds(10);

// Steps frames until `arrived`; the service's thread is waited for between
// frames, so the bound is on frames only.
template <class Pred>
bool StepUntil(test::World& world, Pred arrived, int maxFrames = 200) {
  // The condition is tested before each frame, so a result that is already there costs none. The
  // final call after the loop lets a result from the last permitted frame count.
  for (int i = 0; i < maxFrames && !arrived(); ++i) {
    world.Step();
    EXPECT_TRUE(GameServicesSdk::WaitForIdle(kBound));
  }
  return arrived();
}

struct Result {
  bool success;
  GameServicesError error;
};

// Returns empty if no answer came within the frame limit.
std::optional<Result> Submit(test::World& world, bool achievement, int id) {
  std::optional<Result> result;
  auto done = [&](bool success, GameServicesError error) { result = Result{success, error}; };
  if (achievement) {
    GameServicesSdk::SubmitAchievement(id, done);
  } else {
    // The score is derived from the board's id, so the two cannot be mixed up: id 2 sends 1002 to
    // board 2.
    GameServicesSdk::SubmitScore(1000 + id, id, done);
  }
  StepUntil(world, [&] { return result.has_value(); });
  return result;
}

bool LogIn(test::World& world) {
  std::optional<bool> result;
  GameServicesSdk::LogIn([&](bool success) { result = success; });
  EXPECT_TRUE(StepUntil(world, [&] { return result.has_value(); }));
  // An unanswered log-in also returns false, but it has failed the expectation above as well.
  return result.value_or(false);
}

TEST(GameServicesSdk, LogInAnswersOnTheMainThreadAfterItsLatency) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "succeeds" : "fails");
    test::World world;
    GameServicesSdk::SetLogInSucceeds(succeeds);
    GameServicesSdk::SetLatency(1.0);
    std::optional<bool> result;
    std::thread::id calledOn;
    GameServicesSdk::LogIn([&](bool success) {
      result = success;
      calledOn = std::this_thread::get_id();
    });
    // Stops a little short of the one second latency, so a slightly long frame does not bring a
    // rightful answer into this loop.
    while (engine::Time::realtimeSinceStartup < 0.9) {
      world.Step();
      ASSERT_TRUE(GameServicesSdk::WaitForIdle(kBound));
      ASSERT_FALSE(result) << "not before the latency";
    }
    ASSERT_TRUE(StepUntil(world, [&] { return result.has_value(); }));
    EXPECT_EQ(*result, succeeds);
    // The wait happens on the service's thread, yet the callback must run on the one that steps
    // the world.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(GameServicesSdk::IsLoggedIn(), succeeds);
  }
}

TEST(GameServicesSdk, SubmitsNeedALogInAndReportEachFailure) {
  test::World world;
  EXPECT_EQ(Submit(world, false, 1)->error, GameServicesError::NotLoggedIn);
  EXPECT_EQ(Submit(world, true, 1)->error, GameServicesError::NotLoggedIn);
  ASSERT_TRUE(LogIn(world));

  const Result ok = *Submit(world, false, 2);
  EXPECT_TRUE(ok.success);
  EXPECT_EQ(ok.error, GameServicesError::Success);
  EXPECT_EQ(Submit(world, true, 7)->error, GameServicesError::Success);
  const Result again = *Submit(world, true, 7);
  EXPECT_FALSE(again.success);
  EXPECT_EQ(again.error, GameServicesError::AchievementAlreadySubmitted);

  GameServicesSdk::SetScoreSubmitFails(true);
  GameServicesSdk::SetAchievementSubmitFails(true);
  EXPECT_EQ(Submit(world, false, 3)->error, GameServicesError::ScoreSubmitFailed);
  EXPECT_EQ(Submit(world, true, 8)->error, GameServicesError::AchievementSubmitFailed);

  // Refused and failed submissions leave no trace in what the service holds.
  EXPECT_EQ(GameServicesSdk::SubmittedScores(), (std::vector<GameServicesSdk::Score>{{2, 1002}}));
  EXPECT_EQ(GameServicesSdk::UnlockedAchievements(), std::vector<int>{7});
  // Two refused submissions, one log-in, three submissions after it and two forced failures make
  // 8. Requests count whatever their outcome.
  EXPECT_EQ(GameServicesSdk::RequestCount(), 8);
}

TEST(GameServicesSdk, AResultPendingWhenTheEngineGoesIsDropped) {
  // Declared outside the block because the callback refers to it and the engine goes first.
  bool called = false;
  bool calledWhileRunning = false;
  {
    test::World world;
    GameServicesSdk::SetLatency(0);
    GameServicesSdk::LogIn([&](bool) { called = true; });
    world.Step();  // handed to the service's thread, maybe not yet answered
    calledWhileRunning = called;
  }
  // Whether the answer made it into that one frame depends on thread timing. The test therefore
  // compares with the value noted just before the engine went, instead of expecting true or false.
  EXPECT_EQ(called, calledWhileRunning) << "nothing runs once the engine is gone";
  test::World world;
  EXPECT_FALSE(GameServicesSdk::IsLoggedIn()) << "each engine starts clean";
  EXPECT_EQ(GameServicesSdk::RequestCount(), 0);
}

std::vector<std::string> ScreenLines() {
  std::vector<std::string> lines;
  // Lines are numbered from 1, and the first missing number ends the list. With no screen up the
  // result is empty.
  for (int i = 1; auto* go = engine::GameObject::Find("Game Services Line " + std::to_string(i));
       ++i) {
    lines.push_back(go->GetComponent<engine::Text>()->text);
  }
  return lines;
}

TEST(GameServicesSdk, TheScreensListWhatTheServiceHoldsUntilClosed) {
  test::World world;
  GameServicesSdk::ShowLeaderboards();
  EXPECT_EQ(ScreenLines(), std::vector<std::string>{"Not signed in"});
  ASSERT_TRUE(LogIn(world));
  GameServicesSdk::ShowAchievements();
  world.Step();
  EXPECT_EQ(ScreenLines(), std::vector<std::string>{"No achievements yet"})
      << "showing another replaces the first";

  // The best score is neither first nor last, so the 900 shown below proves that the board keeps
  // the highest. Waiting for each answer fixes the order in which they arrive.
  for (int64_t score : {300, 900, 500}) {
    std::optional<bool> done;
    GameServicesSdk::SubmitScore(score, 4, [&](bool ok, GameServicesError) { done = ok; });
    ASSERT_TRUE(StepUntil(world, [&] { return done.has_value(); }));
  }
  GameServicesSdk::ShowLeaderboards();
  world.Step();
  EXPECT_EQ(engine::GameObject::Find("Game Services Title")->GetComponent<engine::Text>()->text,
            "Leaderboards");
  EXPECT_EQ(ScreenLines(), std::vector<std::string>{"Leaderboard 4: 900"});

  engine::GameObject::Find("Game Services Close Button")->GetComponent<engine::Button>()->Click();
  world.Step();
  EXPECT_EQ(engine::GameObject::Find("Game Services Screen"), nullptr);
}

}  // namespace
