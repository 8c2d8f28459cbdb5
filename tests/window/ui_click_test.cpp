/*
 * Sends left mouse presses and releases to a UI button and counts how often its listener runs,
 * covering hits, misses, a disabled button and a covered one.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "window/window_fixture.h"

namespace test {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class UiClickTest : public WindowTest {
 protected:
  // A button over the middle of the window, on a canvas of order 0.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::GameObject& canvas = world.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& go = world.Create("Button", &canvas.transform());
    button = &go.AddComponent<engine::Button>();
    // The anchors are shares of the canvas: in a 320 by 240 window the button spans x 80 to 240
    // and y 60 to 180. A click at (160, 120) hits it and one at (32, 24) misses.
    button->anchorMin = {0.25f, 0.25f};
    button->anchorMax = {0.75f, 0.75f};
    button->label = "Play";
    button->onClick.AddListener([this] { ++clicks; });
  }

  void ClickAt(int x, int y) {
    // Press and release are handled in the same Frame, so a click has to register without a frame
    // between them.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
    Push(MouseButton(SDL_MOUSEBUTTONUP, x, y));
    Frame();
  }

  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(UiClickTest, MouseClickOnButtonRunsItsListener) {
  Frame();
  ClickAt(kWidth / 2, kHeight / 2);
  EXPECT_EQ(clicks, 1);
  ClickAt(kWidth / 10, kHeight / 10);  // beside it
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  ClickAt(kWidth / 2, kHeight / 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiClickTest, PressReleasedOffTheButtonDoesNotClick) {
  Frame();
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2));
  Push(MouseButton(SDL_MOUSEBUTTONUP, kWidth / 10, kHeight / 10));
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiClickTest, PanelOnAHigherCanvasTakesTheClick) {
  engine::GameObject& overlay = world.Create("Overlay");
  // Order 1 puts this canvas above the fixture's, which has order 0. The panel has no listener,
  // yet it must keep the click from the button until the overlay is switched off.
  overlay.AddComponent<engine::Canvas>().sortingOrder = 1;
  engine::GameObject& panel = world.Create("Panel", &overlay.transform());
  panel.AddComponent<engine::Panel>();
  Frame();
  ClickAt(kWidth / 2, kHeight / 2);
  EXPECT_EQ(clicks, 0);
  overlay.SetActive(false);
  ClickAt(kWidth / 2, kHeight / 2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace test
