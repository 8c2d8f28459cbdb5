/*
 * Simulates a game service that works on its own thread and answers on the main thread. Request
 * parks work in delayed_, OnFramePhase moves it to ready_ once it is due, and Run applies it to
 * the Service and posts the function it returns. Log-in and submits take this path, while the
 * queries and most settings reach the same Service at once through With. One mutex guards the
 * Service, the ready queue and the worker's flags; the delayed list and the latency stay with the
 * main thread.
 */
#include "platform/sdk/game_services_sdk.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/sdk/game_services_sdk_screen.h"

namespace engine {
namespace {

constexpr double kDefaultLatency = 0.3;

// What the service keeps; its thread and the main thread share it.
struct Service {
  // These switches are read when the work runs, so a change made during the latency still affects
  // a waiting request.
  bool logInSucceeds = true;
  bool scoreSubmitFails = false;
  bool achievementSubmitFails = false;
  bool loggedIn = false;
  std::vector<GameServicesSdk::Score> scores;
  std::vector<int> achievements;
  int requests = 0;
};

// Runs on the service's thread against its data; returns what the main
// thread then runs.
using Work = std::function<std::function<void()>(Service&)>;

class GameServicesSdkState : public EngineModule {
 public:
  GameServicesSdkState() : owner_(Engine::Current()), worker_([this] { Run(); }) {}

  // Joins the thread first, so no result is queued once the engine goes.
  ~GameServicesSdkState() override {
    {
      // Setting the flag under the lock keeps the worker from missing it between its test and its
      // wait. Work still queued is dropped.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }

  // Returns the result by value, so no reference to the Service outlives the lock. The call must
  // not use With again, since the mutex is not recursive.
  template <class F>
  auto With(F&& call) {
    std::lock_guard lock(mutex_);
    return call(service_);
  }

  // Main thread: the work starts once its latency of real time has passed.
  void Request(Work work) {
    // Counted when asked, before the latency has passed.
    With([](Service& s) { ++s.requests; });
    // The due time is fixed here: a request at 10.0 with a latency of 0.3 starts with the first
    // frame phase at or after 10.3.
    delayed_.push_back({Time::realtimeSinceStartup + latency, std::move(work)});
  }

  void OnFramePhase(float) override {
    // The stable partition keeps due requests in the order they were made, so a log-in runs before
    // a submit that came after it and fell due in the same frame.
    auto firstLater = std::stable_partition(delayed_.begin(), delayed_.end(), [](const Delayed& d) {
      return d.dueAt <= Time::realtimeSinceStartup;
    });
    if (firstLater == delayed_.begin()) return;
    {
      std::lock_guard lock(mutex_);
      for (auto it = delayed_.begin(); it != firstLater; ++it)
        ready_.push_back(std::move(it->work));
    }
    delayed_.erase(delayed_.begin(), firstLater);
    // The worker and WaitForIdle wait on the same condition, so all are woken and each tests its
    // own predicate.
    changed_.notify_all();
  }

  bool WaitForIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: work leaves the queue before its result is posted, and
    // working_ covers that gap.
    return changed_.wait_for(lock, bound, [this] { return ready_.empty() && !working_; });
  }

  double latency = kDefaultLatency;
  Ref<GameObject> screen;

 private:
  struct Delayed {
    double dueAt;
    Work work;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
      // Stopping wins over work that is ready, so the destructor waits for at most the piece in
      // progress.
      if (stopping_) return;
      Work work = std::move(ready_.front());
      ready_.pop_front();
      working_ = true;
      // Runs with the lock held: the work may change the Service freely but must not go through
      // With, which would lock again.
      std::function<void()> deliver = work(service_);
      lock.unlock();
      // Posted without the lock, and before working_ is cleared, so an idle service has its
      // results already in the engine's queue.
      owner_.Post(std::move(deliver));
      lock.lock();
      working_ = false;
      changed_.notify_all();
    }
  }

  Engine& owner_;
  std::vector<Delayed> delayed_;  // main thread only
  std::mutex mutex_;
  std::condition_variable changed_;
  Service service_;
  std::deque<Work> ready_;
  bool working_ = false;
  bool stopping_ = false;
  // Declared last because the thread starts in the constructor and uses the members above at once.
  std::thread worker_;
};

GameServicesSdkState& State() {
  return Engine::Current().Module<GameServicesSdkState>();
}

// Submits share the log-in test and the result shape.
void Submit(GameServicesSdk::SubmitCallback done,
            std::function<GameServicesError(Service&)> apply) {
  // The log-in state is tested when the work runs, so a submit made while a log-in is still
  // pending can succeed if the log-in runs first. Without a log-in `apply` is not called and
  // nothing is stored.
  State().Request([done = std::move(done), apply = std::move(apply)](Service& s) {
    const GameServicesError error = s.loggedIn ? apply(s) : GameServicesError::NotLoggedIn;
    return std::function<void()>([done, error] {
      if (done) done(error == GameServicesError::Success, error);
    });
  });
}

}  // namespace

std::string_view GameServicesErrorName(GameServicesError error) {
  switch (error) {
    case GameServicesError::NotLoggedIn:
      return "NotLoggedIn";
    case GameServicesError::Success:
      return "Success";
    case GameServicesError::AchievementSubmitFailed:
      return "AchievementSubmitFailed";
    case GameServicesError::AchievementAlreadySubmitted:
      return "AchievementAlreadySubmitted";
    case GameServicesError::ScoreSubmitFailed:
      return "ScoreSubmitFailed";
  }
  // Reached by a value outside the enumerators, such as one cast from 9.
  return "Unknown";
}

bool GameServicesSdk::IsLoggedIn() {
  return State().With([](Service& s) { return s.loggedIn; });
}

void GameServicesSdk::LogIn(LogInCallback done) {
  State().Request([done = std::move(done)](Service& s) {
    // Once logged in, a later attempt succeeds even if logInSucceeds has been turned off.
    s.loggedIn = s.loggedIn || s.logInSucceeds;
    return std::function<void()>([done, success = s.loggedIn] {
      if (done) done(success);
    });
  });
}

void GameServicesSdk::SubmitScore(int64_t score, int leaderboard, SubmitCallback done) {
  Submit(std::move(done), [score, leaderboard](Service& s) {
    if (s.scoreSubmitFails) return GameServicesError::ScoreSubmitFailed;
    // Score holds the leaderboard first, the reverse of this method's parameters. Lower and
    // repeated scores are kept too.
    s.scores.push_back({leaderboard, score});
    return GameServicesError::Success;
  });
}

void GameServicesSdk::SubmitAchievement(int achievement, SubmitCallback done) {
  Submit(std::move(done), [achievement](Service& s) {
    // Tested before the duplicate check, so with the switch on even a repeated achievement reports
    // AchievementSubmitFailed.
    if (s.achievementSubmitFails) return GameServicesError::AchievementSubmitFailed;
    if (std::ranges::find(s.achievements, achievement) != s.achievements.end()) {
      return GameServicesError::AchievementAlreadySubmitted;
    }
    s.achievements.push_back(achievement);
    return GameServicesError::Success;
  });
}

void GameServicesSdk::ShowLeaderboards() {
  std::vector<std::string> lines = State().With([](Service& s) {
    std::map<int, int64_t> best;
    for (const Score& score : s.scores) {
      // Keeps the best score per leaderboard: 50, 80 and 60 on leaderboard 1 become one line with
      // 80. The map also sorts the lines by leaderboard number.
      auto [it, added] = best.emplace(score.leaderboard, score.score);
      if (!added) it->second = std::max(it->second, score.score);
    }
    std::vector<std::string> shown;
    if (!s.loggedIn) shown.emplace_back("Not signed in");
    for (const auto& [leaderboard, score] : best) {
      shown.push_back("Leaderboard " + std::to_string(leaderboard) + ": " + std::to_string(score));
    }
    if (s.loggedIn && best.empty()) shown.emplace_back("No scores yet");
    return shown;
  });
  // The lines are a copy, so the screen is built after the lock has been released.
  GameServicesScreen::Show(State().screen, "Leaderboards", lines);
}

void GameServicesSdk::ShowAchievements() {
  std::vector<std::string> lines = State().With([](Service& s) {
    std::vector<std::string> shown;
    if (!s.loggedIn) shown.emplace_back("Not signed in");
    for (int achievement : s.achievements) {
      shown.push_back("Achievement " + std::to_string(achievement) + " unlocked");
    }
    if (s.loggedIn && s.achievements.empty()) shown.emplace_back("No achievements yet");
    return shown;
  });
  GameServicesScreen::Show(State().screen, "Achievements", lines);
}

void GameServicesSdk::SetLogInSucceeds(bool succeeds) {
  State().With([succeeds](Service& s) { s.logInSucceeds = succeeds; });
}

// Affects later requests; those already waiting keep their due time.
void GameServicesSdk::SetLatency(double realSeconds) {
  State().latency = realSeconds;
}

void GameServicesSdk::SetScoreSubmitFails(bool fails) {
  State().With([fails](Service& s) { s.scoreSubmitFails = fails; });
}

void GameServicesSdk::SetAchievementSubmitFails(bool fails) {
  State().With([fails](Service& s) { s.achievementSubmitFails = fails; });
}

std::vector<GameServicesSdk::Score> GameServicesSdk::SubmittedScores() {
  return State().With([](Service& s) { return s.scores; });
}

std::vector<int> GameServicesSdk::UnlockedAchievements() {
  return State().With([](Service& s) { return s.achievements; });
}

int GameServicesSdk::RequestCount() {
  return State().With([](Service& s) { return s.requests; });
}

// Looks at work already handed to the thread; a request still in its latency doesn't keep this
// from returning true.
bool GameServicesSdk::WaitForIdle(std::chrono::milliseconds bound) {
  return State().WaitForIdle(bound);
}

}  // namespace engine
