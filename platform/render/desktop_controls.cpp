/*
 * Turns key events into held state. Walk keys only set flags that walk() reads later, while button
 * keys call Input at the moment they change. Mouse motion adds up in look_ until TakeLook or
 * ReleaseAll empties it.
 */
#include "platform/render/desktop_controls.h"

#include "platform/input/input.h"

namespace engine {

bool DesktopControls::HandleKey(const SDL_KeyboardEvent& key) {
  const bool down = key.type == SDL_KEYDOWN;
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
      walkKeys_[kUp] = down;
      return true;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
      walkKeys_[kDown] = down;
      return true;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
      walkKeys_[kLeft] = down;
      return true;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
      walkKeys_[kRight] = down;
      return true;
    default:
      break;
  }
  for (KeyButton& b : buttons_) {
    if (b.key != key.keysym.scancode) continue;
    // Auto-repeat is not a new press.
    if (down && !b.held) Input::PressButton(b.name);
    if (!down && b.held) Input::ReleaseButton(b.name);
    b.held = down;
    return true;
  }
  return false;
}

Vector2 DesktopControls::walk() const {
  // Opposite keys cancel: right and left held together give 1 - 1 = 0.
  return {static_cast<float>(walkKeys_[kRight]) - static_cast<float>(walkKeys_[kLeft]),
          static_cast<float>(walkKeys_[kUp]) - static_cast<float>(walkKeys_[kDown])};
}

Vector2 DesktopControls::TakeLook() {
  const Vector2 d = look_;
  look_ = Vector2(0.0f);
  return d;
}

void DesktopControls::ReleaseAll() {
  walkKeys_.fill(false);
  for (KeyButton& b : buttons_) {
    // Only buttons still held get a release, so a second call sends nothing to Input.
    if (b.held) Input::ReleaseButton(b.name);
    b.held = false;
  }
  look_ = Vector2(0.0f);
}

}  // namespace engine
