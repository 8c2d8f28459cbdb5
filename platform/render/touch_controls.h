#pragma once

#include <imgui.h>

#include <array>

#include "platform/math/math.h"

namespace engine {

// The on-screen controls drawn over the game: a floating walk stick on the
// left half, a look pad on the right half and the named input buttons. The
// lower right corner stays free for the game's own buttons.
class TouchControls {
 public:
  enum class Claim { None, Control, LookArea };
  static constexpr long long kNoPointer = -0x7fffffff;

  void Layout(float width, float height);
  // With `dragToLook` false a press on the look pad is only reported, so the
  // mouse can be captured instead.
  Claim Press(long long pointer, float x, float y, bool dragToLook);
  bool Move(long long pointer, float x, float y);
  bool Release(long long pointer);
  void ReleaseAll();

  // Stick deflection, each axis in [-1, 1], y up.
  Vector2 stick() const;
  // Look-pad movement since the last call, in pixels of a 720-high window, y up.
  Vector2 TakeLook();
  void Draw(ImDrawList& list) const;

 private:
  struct OnScreenButton {
    const char* name;
    Vector2 centre{0.0f};
    long long pointer = kNoPointer;
  };

  float scale_ = 1, width_ = 0, height_ = 0;
  float buttonRadius_ = 38, stickRadius_ = 80;
  std::array<OnScreenButton, 5> buttons_{{{"Jump"}, {"Sprint"}, {"StandUP"}, {"Pause"}, {"Hint"}}};
  Vector2 stickRest_{0.0f};
  long long stickPointer_ = kNoPointer;
  Vector2 stickBase_{0.0f}, stickAt_{0.0f};
  long long lookPointer_ = kNoPointer;
  Vector2 lookLast_{0.0f}, lookDelta_{0.0f};
};

}  // namespace engine
