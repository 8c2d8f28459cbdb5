#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named axes and buttons of the on-screen sticks, the mouse and the keyboard.
// Presses are latched at the start of a frame: a press made between frames
// reads as "down" for exactly the next frame.
class Input {
 public:
  static float GetAxis(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  // Written by tests and by the window front end.
  static void SetAxis(std::string_view name, float value);
  static void PressButton(std::string_view name);    // down on the next frame, then held
  static void ReleaseButton(std::string_view name);  // up on the next frame
  // Press and release in one: down for exactly one frame.
  static void TapButton(std::string_view name);
  static void ResetAxes();

  // Engine internals.
  static void Latch();
  static void Reset();
};

}  // namespace engine
