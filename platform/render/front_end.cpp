/*
 * Runs the window's frame loop: waiting events first, then input axes, one engine step and the
 * drawing. Each press is offered to the UI before the on-screen controls, and the mouse either
 * points or, while captured, turns the view. Pointer positions and layouts share window units,
 * while the scene is drawn in drawable pixels.
 */
#include "platform/render/front_end.h"

#include <imgui.h>

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/media/camera.h"

namespace engine {

bool FrontEnd::Open(const WindowOptions& options, std::string& error) {
  if (!window_.Open(options, error)) return false;
  // Init makes GL calls and needs a context, so the window has to be open by now.
  if (!scene_.Init()) {
    error = "cannot build the shaders of the renderer";
    return false;
  }
  // Fingers are handled as fingers, not also as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  return true;
}

bool FrontEnd::Frame(float realDeltaSeconds) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // Nothing resets quit_, so after a close request this and later calls neither step nor draw.
  if (quit_) return false;
  // The axes must be set before Step, or the game would act on the previous frame's input.
  FeedInput();
  engine_.Step(realDeltaSeconds);
  // Menus come with a new scene or a stopped clock: the pointer is needed there.
  if (&engine_.activeScene() != lastScene_ || Time::timeScale == 0) SetCaptured(false);
  // This pointer is only compared, never dereferenced, so it does no harm if the old scene is
  // gone.
  lastScene_ = &engine_.activeScene();
  Draw();
  return true;
}

void FrontEnd::HandleEvent(const SDL_Event& event) {
  int w = 0, h = 0;
  window_.Size(w, h);
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGoOfEverything();
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetBackground(false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Escape frees the pointer and still goes on to desktop_, where it is also the "Pause"
      // button.
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && event.type == SDL_KEYDOWN) {
        SetCaptured(false);
      }
      desktop_.HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // While captured, the mouse only looks around and its clicks reach neither the UI nor the
      // controls.
      if (event.button.button != SDL_BUTTON_LEFT || captured_) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        PointerDown(kMousePointer, static_cast<float>(event.button.x),
                    static_cast<float>(event.button.y));
      } else {
        PointerUp(kMousePointer, static_cast<float>(event.button.x),
                  static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (captured_) {
        desktop_.AddMouseMotion(static_cast<float>(event.motion.xrel),
                                static_cast<float>(event.motion.yrel));
      } else {
        PointerMove(kMousePointer, static_cast<float>(event.motion.x),
                    static_cast<float>(event.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: 0.25 in a window 800 wide is x =
      // 200.
      const float x = event.tfinger.x * static_cast<float>(w);
      const float y = event.tfinger.y * static_cast<float>(h);
      const long long id = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) PointerDown(id, x, y);
      if (event.type == SDL_FINGERMOTION) PointerMove(id, x, y);
      if (event.type == SDL_FINGERUP) PointerUp(id, x, y);
      break;
    }
    default:
      break;
  }
}

void FrontEnd::PointerDown(long long pointer, float x, float y) {
  int w = 0, h = 0;
  window_.Size(w, h);
  // What the person sees now, even if code changed the UI since the last frame.
  layout_.Collect(engine_, static_cast<float>(w), static_cast<float>(h));
  // A press the UI takes stops here, as does any press while there is no main camera.
  if (uiPointer_.Press(pointer, x, y, layout_) || !ShowsControls()) return;
  touch_.Layout(static_cast<float>(w), static_cast<float>(h));
  const bool mouse = pointer == kMousePointer;
  if (touch_.Press(pointer, x, y, !mouse) == TouchControls::Claim::LookArea) SetCaptured(true);
}

void FrontEnd::PointerMove(long long pointer, float x, float y) {
  if (!uiPointer_.Move(pointer, x, y, layout_)) touch_.Move(pointer, x, y);
}

void FrontEnd::PointerUp(long long pointer, float x, float y) {
  if (!uiPointer_.Release(pointer, x, y, layout_)) touch_.Release(pointer);
}

void FrontEnd::SetBackground(bool background) {
  // Repeated events for the same state are dropped, so the engine hears of each change once.
  if (background == background_) return;
  background_ = background;
  engine_.SendApplicationPause(background);
}

bool FrontEnd::ShowsControls() const {
  return Camera::main() != nullptr;
}

void FrontEnd::SetCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  // Motion gathered in the old mode is thrown away so that it cannot turn the view after the
  // switch.
  desktop_.TakeLook();
}

void FrontEnd::LetGoOfEverything() {
  SetCaptured(false);
  desktop_.ReleaseAll();
  touch_.ReleaseAll();
  uiPointer_.ReleaseAll();
}

void FrontEnd::FeedInput() {
  const Vector2 walk = desktop_.walk() + touch_.stick();
  // Keys and stick add up, so 1 from a key and 0.5 from the stick are cut back to 1.
  Input::SetAxis("Horizontal", std::clamp(walk.x, -1.0f, 1.0f));
  Input::SetAxis("Vertical", std::clamp(walk.y, -1.0f, 1.0f));
  // Look is movement, not a held direction, so it is neither clamped nor multiplied by the frame
  // time: 20 pixels give 2 units.
  const Vector2 look = (desktop_.TakeLook() + touch_.TakeLook()) * kLookPerPixel;
  Input::SetAxis("Mouse X", look.x);
  Input::SetAxis("Mouse Y", look.y);
}

void FrontEnd::Draw() {
  int w = 0, h = 0, pw = 0, ph = 0;
  window_.Size(w, h);
  window_.DrawableSize(pw, ph);
  window_.BeginUiFrame();
  scene_.Draw(engine_, pw, ph);
  // Collected again because the engine step may have changed the UI since the last press.
  layout_.Collect(engine_, static_cast<float>(w), static_cast<float>(h));
  touch_.Layout(static_cast<float>(w), static_cast<float>(h));
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // The game's own buttons lie over the on-screen controls.
  if (ShowsControls()) touch_.Draw(list);
  ui_.Draw(list, layout_, uiPointer_);
  window_.EndUiFrame();
}

const FramePixels& FrontEnd::ReadPixels() {
  int pw = 0, ph = 0;
  window_.DrawableSize(pw, ph);
  // Every call refills the same buffer, so the returned reference shows the newest picture, not a
  // saved one.
  ReadFrame(pw, ph, pixels_);
  return pixels_;
}

}  // namespace engine
