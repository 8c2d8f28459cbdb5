#pragma once

#include <SDL.h>

#include <array>

#include "platform/math/math.h"

namespace engine {

// Keyboard and mouse on a desktop: W/A/S/D or arrows walk; E, Q, F, Escape
// and H are "Jump", "Sprint", "StandUP", "Pause" and "Hint"; the captured
// mouse looks.
class DesktopControls {
 public:
  // False for keys it does not use.
  bool HandleKey(const SDL_KeyboardEvent& key);
  void AddMouseMotion(float dx, float dy) { look_ += Vector2(dx, -dy); }
  // Walk direction from held keys, each axis -1, 0 or 1.
  Vector2 walk() const;
  // Mouse movement since the last call in pixels, y up.
  Vector2 TakeLook();
  // Lets go of every held key, as when the window loses focus.
  void ReleaseAll();

 private:
  enum Direction { kUp, kDown, kLeft, kRight, kDirectionCount };
  struct KeyButton {
    SDL_Scancode key;
    const char* name;
    bool held = false;
  };

  std::array<bool, kDirectionCount> walkKeys_{};
  std::array<KeyButton, 5> buttons_{{{SDL_SCANCODE_E, "Jump"},
                                     {SDL_SCANCODE_Q, "Sprint"},
                                     {SDL_SCANCODE_F, "StandUP"},
                                     {SDL_SCANCODE_ESCAPE, "Pause"},
                                     {SDL_SCANCODE_H, "Hint"}}};
  Vector2 look_{0.0f};
};

}  // namespace engine
