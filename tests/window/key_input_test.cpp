/*
 * Feeds made-up SDL key events through the window and checks what the engine's input reports to a
 * behaviour living in the world. Tests queue events with Push, then call Frame, which handles the
 * queue and steps the world once, so the probe's counters tell how many frames saw a state.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "window/window_fixture.h"

namespace test {
namespace {

// Counts the frames in which "Jump" went down and up.
class JumpProbe : public engine::Behaviour {
 public:
  int downFrames = 0;
  int upFrames = 0;
  int heldFrames = 0;
  void Update() override {
    downFrames += engine::Input::GetButtonDown("Jump");
    upFrames += engine::Input::GetButtonUp("Jump");
    heldFrames += engine::Input::GetButton("Jump");
  }
};

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return e;
}

class KeyInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip or failed ASSERT only leaves the base SetUp, so without this check the code below
    // would use a front end that is null or not open.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Input::Reset();
    probe = &world.Create("Probe").AddComponent<JumpProbe>();
    Frame();
  }
  void TearDown() override { engine::Input::Reset(); }

  JumpProbe* probe = nullptr;
};

TEST_F(KeyInputTest, HeldKeyEIsJumpDownForExactlyOneFrame) {
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_E));
  Frame();
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_E, 1));  // auto-repeat while held
  Frame();
  Frame();
  EXPECT_EQ(probe->downFrames, 1);
  // The press, repeat and idle frames make 3; the release frame must not add a fourth.
  EXPECT_EQ(probe->heldFrames, 3);
  Push(Key(SDL_KEYUP, SDL_SCANCODE_E));
  Frame();
  Frame();
  EXPECT_EQ(probe->downFrames, 1);
  EXPECT_EQ(probe->upFrames, 1);
  EXPECT_EQ(probe->heldFrames, 3);
}

TEST_F(KeyInputTest, TapWithinOneFrameStillReachesJump) {
  // Both events are handled in one Frame, so the key is up again before the next one, yet neither
  // edge may be lost.
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_E));
  Push(Key(SDL_KEYUP, SDL_SCANCODE_E));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(probe->downFrames, 1);
  EXPECT_EQ(probe->upFrames, 1);
}

TEST_F(KeyInputTest, WalkKeysDriveTheAxes) {
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  Frame();
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 1.0f);
  EXPECT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
  Push(Key(SDL_KEYUP, SDL_SCANCODE_W));
  Push(Key(SDL_KEYUP, SDL_SCANCODE_A));
  Frame();
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace test
