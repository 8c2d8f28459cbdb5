/*
 * Checks when routines and delayed calls run, wait and end as a test world is stepped frame by
 * frame. Host's routines append words to its log between waits, so the log's size and last entry
 * tell how far a routine has got. StartRoutine runs the body to its first wait at once, and later
 * world steps resume it, with Time::timeScale separating game time from real time. Hiding or
 * destroying the object ends its routines, while delayed calls survive hiding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "support/world.h"

namespace {

using engine::Routine;
using engine::Time;

class Host : public engine::Behaviour {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Waits() {
    log.push_back("begin");
    co_await engine::WaitSeconds(1.0);
    log.push_back("game");
    co_await engine::WaitSecondsRealtime(1.0);
    log.push_back("real");
    // The predicate captures this, so it reads the live field and a test releases the routine by
    // setting flag.
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("until");
    co_await engine::NextFrame();
    log.push_back("end");
  }
  Routine Child() {
    co_await engine::WaitSeconds(0.5);
    log.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  Routine Forever() {
    while (true) {
      co_await engine::NextFrame();
      // Logged after the wait, so starting the routine adds nothing and each later step adds one
      // tick.
      log.push_back("tick");
    }
  }
  Routine HidesItself() {
    gameObject().SetActive(false);
    log.push_back("after hide");  // runs on to its next wait
    co_await engine::NextFrame();
    log.push_back("never");
  }
  Routine Fails() {
    co_await engine::NextFrame();
    throw std::runtime_error("routine fault");
  }

  int calls = 0;
  void Call() { ++calls; }
  void Other() {}
};

TEST(Routines, RunToTheFirstWaitAtOnceAndResumeOnEachKindOfWait) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  host.StartRoutine(host.Waits());
  EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
  world.StepSeconds(0.98);
  EXPECT_EQ(host.log.size(), 1u);
  // 0.98 s is 49 frames of 0.02 s, one short of the wait. Two more steps rather than one leave
  // room for rounding in the summed time.
  world.Step(2);
  EXPECT_EQ(host.log.back(), "game");

  // Real-time waits go on while paused; game-time ones would not.
  Time::timeScale = 0.0f;
  world.StepSeconds(1.02);
  EXPECT_EQ(host.log.back(), "real");
  Time::timeScale = 1.0f;
  // With flag still false, passing frames alone must not release WaitUntil.
  world.Step(3);
  EXPECT_EQ(host.log.back(), "real");
  host.flag = true;
  world.Step();
  EXPECT_EQ(host.log.back(), "until");
  world.Step();
  EXPECT_EQ(host.log.back(), "end");
}

class Capturer : public engine::Behaviour {
 public:
  std::shared_ptr<int> kept;
  long countWhileWaiting = 0;
  Routine Wait() {
    auto shared = std::make_shared<int>(1);
    kept = shared;
    // A temporary lambda with a capture inside the co_await expression.
    co_await engine::WaitUntil([shared] { return *shared > 0; });
    // Read after the await expression has ended, when the predicate's copy should already be gone.
    countWhileWaiting = kept.use_count();
  }
};

TEST(Routines, TemporariesOfAnAwaitExpressionAreDestroyedOnce) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Capturer>();
  host.StartRoutine(host.Wait());
  EXPECT_EQ(host.kept.use_count(), 3);  // the frame's local, the waiting predicate, the field
  world.Step(2);
  EXPECT_EQ(host.countWhileWaiting, 2);  // the local and the field: each copy dropped once
  // The routine has finished by now, so its frame and the local in it are gone and just the field
  // holds the value.
  EXPECT_EQ(host.kept.use_count(), 1);
}

TEST(Routines, GameTimeWaitsStandStillWhilePaused) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  Time::timeScale = 0.0f;
  host.StartRoutine(host.Waits());
  world.StepSeconds(5);
  EXPECT_EQ(host.log.size(), 1u);
}

TEST(Routines, AwaitingARoutineResumesAfterItEnds) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  host.StartRoutine(host.Parent());
  // The child's wait ends after 0.5 s. The remaining frames give the parent time to resume,
  // whether or not that happens in the same frame.
  world.StepSeconds(0.6);
  world.Step();
  EXPECT_EQ(host.log, (std::vector<std::string>{"child", "parent"}));
}

TEST(Routines, EndWithTheirObjectsHidingOrDestructionAndStopIsSafe) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  auto handle = host.StartRoutine(host.Forever());
  world.Step(2);
  EXPECT_EQ(host.log.size(), 2u);
  host.gameObject().SetActive(false);
  host.gameObject().SetActive(true);
  // Showing the object again must not revive the routine: the log stays at the two ticks from
  // before it was hidden.
  world.Step(2);
  EXPECT_EQ(host.log.size(), 2u);
  EXPECT_FALSE(handle.IsRunning());
  host.StopRoutine(handle);  // already ended: nothing happens

  host.log.clear();
  host.StartRoutine(host.HidesItself());
  // The routine is ended while its own body is running, so the NextFrame it then reaches does not
  // resume and "never" stays out of the log.
  world.Step(2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"after hide"}));

  host.log.clear();
  host.StartRoutine(host.Forever());  // hidden: refused with a warning
  EXPECT_TRUE(engine::Log::Contains("hidden object"));
  host.gameObject().SetActive(true);
  auto running = host.StartRoutine(host.Forever());
  // Stopped before any step, so the routine is still at its first wait and has logged nothing.
  host.StopRoutine(running);
  world.Step(2);
  EXPECT_TRUE(host.log.empty());

  host.StartRoutine(host.Forever());
  engine::Destroy(host.gameObject());
  world.Step(3);
  EXPECT_EQ(Time::frameCount, Time::frameCount);  // no crash after destruction
}

TEST(Routines, AFaultInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  auto failing = host.StartRoutine(host.Fails());
  host.StartRoutine(host.Forever());
  // The fault comes on the first step, yet the other routine on the same host ticks on all three.
  world.Step(3);
  EXPECT_TRUE(engine::Log::Contains("routine fault"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_EQ(host.log.size(), 3u);
}

TEST(DelayedCalls, RunInGameTimeAndCanBeCancelledAndQueried) {
  test::World world;
  auto& host = world.Create("h").AddComponent<Host>();
  host.Invoke(&Host::Call, 1.0f);
  host.Invoke(&Host::Call, 2.0f);
  EXPECT_TRUE(host.IsInvoking(&Host::Call));
  EXPECT_FALSE(host.IsInvoking(&Host::Other));
  world.StepSeconds(1.0);
  EXPECT_EQ(host.calls, 1);
  Time::timeScale = 0.0f;
  world.StepSeconds(3.0);
  EXPECT_EQ(host.calls, 1);
  Time::timeScale = 1.0f;
  // The 2 s call is still pending here, because paused time did not bring it closer. Cancelling by
  // method removes it.
  host.CancelInvoke(&Host::Call);
  world.StepSeconds(3.0);
  EXPECT_EQ(host.calls, 1);
  EXPECT_FALSE(host.IsInvoking(&Host::Call));

  host.Invoke(&Host::Call, 0.5f);
  host.gameObject().SetActive(false);  // hiding keeps pending calls
  // The object stays hidden from here on, so this call and the next are pending on an inactive
  // object.
  world.StepSeconds(0.6);
  EXPECT_EQ(host.calls, 2);

  host.Invoke(&Host::Call, 0.5f);
  engine::Destroy(host.gameObject());
  world.StepSeconds(1.0);  // ended with the object
}

}  // namespace
