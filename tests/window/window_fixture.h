#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/media/camera.h"
#include "platform/render/front_end.h"
#include "support/world.h"

namespace test {

// A world drawn in a small real window. Needs a display: under CI the tests
// run inside xvfb-run; without one they are skipped.
class WindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      GTEST_SKIP() << "no display (DISPLAY is unset): run the window tests under xvfb-run -a";
    }
    frontEnd = std::make_unique<engine::FrontEnd>(world.engine());
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    std::string error;
    ASSERT_TRUE(frontEnd->Open(options, error)) << error;
  }

  engine::Camera& AddCamera(engine::Vector3 position) {
    engine::GameObject& go = world.Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(position);
    return go.AddComponent<engine::Camera>();
  }

  // Handles the queued events, steps one frame and draws it.
  void Frame() {
    ASSERT_TRUE(frontEnd->Frame(World::kFrameTime));
    frontEnd->Present();
  }

  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  World world;
  std::unique_ptr<engine::FrontEnd> frontEnd;
};

}  // namespace test
