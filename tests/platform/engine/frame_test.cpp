/*
 * Pins down what happens in one frame and in which order: fixed steps, updates, delayed calls,
 * tweens, late updates, dispatched work and destruction. The tests write entries or count calls
 * from inside behaviours, then compare them after stepping the world. An ordinary world step lasts
 * 0.02 s, which the expected times build on.
 */
#include <gtest/gtest.h>

#include "platform/engine/dispatcher.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "support/world.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine::Time;

// Journals every phase of the frame from inside one behaviour.
class PhaseProbe : public test::Recorder {
 public:
  // Set by the test after a first frame, so that the probe has already started when it does its
  // work.
  bool armed = false;
  void Update() override {
    Note("Update");
    if (!armed) return;
    armed = false;
    Invoke(&PhaseProbe::Delayed, 0.0f);
    StartRoutine(Resume());
    engine::tweens::LocalMove(transform(), {1, 0, 0}, 0.0f).OnComplete([this] { Note("Tween"); });
    engine::MainThreadDispatcher::Instance().Enqueue([this] { Note("Dispatcher"); });
    // Destruction waits for the end of the frame, so the work queued above still runs and
    // OnDisable and OnDestroy come last. The routine waits for a next frame that the probe doesn't
    // live to see, so "Routine" is missing from the journal.
    engine::Destroy(*this);
  }
  void Delayed() { Note("Invoke"); }
  engine::Routine Resume() {
    co_await engine::NextFrame();
    Note("Routine");
  }
};

TEST(Frame, PhasesRunInTheEngineOrder) {
  test::World world;
  std::vector<std::string> journal;
  auto& probe = world.Create("p").AddComponent<PhaseProbe>();
  probe.journal = &journal;
  probe.label = "p";
  world.Step();
  // Drops the entries of the start-up frame, which has no FixedUpdate and would blur the order.
  journal.clear();
  probe.armed = true;
  world.Step();
  // The delayed call with no delay and the tween run this frame; the routine waits a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.Invoke", "p.Tween",
                                               "p.LateUpdate", "p.Dispatcher", "p.OnDisable",
                                               "p.OnDestroy"}));
}

TEST(Frame, TimeScaleZeroStopsGameTimeAndFixedStepsButNotUpdate) {
  test::World world;
  std::vector<std::string> journal;
  test::AddRecorder(world.Create("r"), journal, "r");
  world.Step(5);
  // Five frames of 0.02 s.
  EXPECT_NEAR(Time::time, 0.1, 1e-6);
  // Start comes after the fixed steps, so the first frame has no FixedUpdate.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 4);
  world.Step();
  journal.clear();
  Time::timeScale = 0.0f;
  world.Step(5);
  // Six frames ran at normal speed, 0.12 s, and the five paused ones add nothing. The real-time
  // clock counts all eleven, hence 0.22 s.
  EXPECT_NEAR(Time::time, 0.12, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.22, 1e-6);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.02f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 5);
}

TEST(Frame, SlowFramesRunSeveralFixedStepsUpToTheCap) {
  test::World world;
  std::vector<std::string> journal;
  test::AddRecorder(world.Create("r"), journal, "r");
  world.Step();  // Start
  journal.clear();
  world.engine().Step(0.1f);
  // 0.1 s holds five fixed steps of 0.02 s.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 5);
  journal.clear();
  world.engine().Step(10.0f);  // a stall counts as at most maximumDeltaTime
  EXPECT_NEAR(Time::deltaTime, Time::maximumDeltaTime, 1e-6);
  // Ten seconds would need 500 fixed steps. The cap on the frame's length leaves 16, worth 0.32 s.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 16);
}

TEST(Frame, DispatcherDrainsOnlyWhileSwitchedOnAndTakesWorkFromOtherThreads) {
  test::World world;
  auto& d = engine::MainThreadDispatcher::Instance();
  int ran = 0;
  d.SetDraining(false);
  // Joining at once guarantees the work is queued before the next frame. The counter needs no
  // lock, since the queued function changes it during Step on the test's own thread.
  std::thread([&] { d.Enqueue([&] { ++ran; }); }).join();
  world.Step(3);
  EXPECT_EQ(ran, 0);
  // Work queued while draining was off is held, not dropped, and runs in the next frame.
  d.SetDraining(true);
  world.Step();
  EXPECT_EQ(ran, 1);
  int posted = 0;
  std::thread([&] { world.engine().Post([&] { ++posted; }); }).join();
  world.Step();
  EXPECT_EQ(posted, 1);
}

TEST(Frame, InputButtonsAreDownForExactlyOneFrame) {
  test::World world;
  // Writes down what each frame sees, since a press lasts too briefly to be read after several
  // steps.
  struct Poll : engine::Behaviour {
    std::vector<bool> downs;
    void Update() override { downs.push_back(engine::Input::GetButtonDown("Jump")); }
  };
  auto& poll = world.Create("poll").AddComponent<Poll>();
  engine::Input::TapButton("Jump");
  world.Step(3);
  EXPECT_EQ(poll.downs, (std::vector<bool>{true, false, false}));
  // Taps on consecutive frames are two presses.
  poll.downs.clear();
  // Each Tap also runs a frame, which is why two taps leave two entries.
  world.Tap("Jump");
  world.Tap("Jump");
  EXPECT_EQ(poll.downs, (std::vector<bool>{true, true}));
  engine::Input::PressButton("Sprint");
  world.Step();
  EXPECT_TRUE(engine::Input::GetButton("Sprint"));
  // On the second frame the button is still held but no longer counts as newly pressed.
  world.Step();
  EXPECT_TRUE(engine::Input::GetButton("Sprint"));
  EXPECT_FALSE(engine::Input::GetButtonDown("Sprint"));
  engine::Input::ReleaseButton("Sprint");
  world.Step();
  EXPECT_TRUE(engine::Input::GetButtonUp("Sprint"));
  EXPECT_FALSE(engine::Input::GetButton("Sprint"));
  // An axis takes its new value without a frame in between, and one that wasn't set reads as zero.
  engine::Input::SetAxis("Horizontal", 0.5f);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
