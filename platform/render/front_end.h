#pragma once

#include <SDL.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/render/desktop_controls.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/touch_controls.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_renderer.h"
#include "platform/render/window.h"

namespace engine {

// The game in a window: turns events into presses on the UI, the on-screen
// controls and the keyboard and mouse, steps the engine with the real frame
// time and draws the scene with the UI and the controls over it.
class FrontEnd {
 public:
  // Scale of "Mouse X" and "Mouse Y": axis units per pixel moved.
  static constexpr float kLookPerPixel = 0.1f;
  static constexpr long long kMousePointer = -1;

  explicit FrontEnd(Engine& engine) : engine_(engine) {}

  bool Open(const WindowOptions& options, std::string& error);
  // Handles the waiting events, then steps and draws one frame (not yet
  // shown). False once the window was asked to close.
  bool Frame(float realDeltaSeconds);
  // Draws the current state again, e.g. for a picture of the frame a closed window was on.
  void Draw();
  void Present() { window_.Present(); }
  // The frame drawn last, before Present.
  const FramePixels& ReadPixels();

  void HandleEvent(const SDL_Event& event);
  bool mouseCaptured() const { return captured_; }
  SceneRenderer& sceneRenderer() { return scene_; }

 private:
  void PointerDown(long long pointer, float x, float y);
  void PointerMove(long long pointer, float x, float y);
  void PointerUp(long long pointer, float x, float y);
  // Without a camera there is nothing to walk or look around in.
  bool ShowsControls() const;
  void SetCaptured(bool captured);
  // A minimised window is an application in the background.
  void SetBackground(bool background);
  void LetGoOfEverything();
  void FeedInput();

  Engine& engine_;
  Window window_;
  SceneRenderer scene_;
  UiLayout layout_;
  UiPointer uiPointer_;
  UiRenderer ui_;
  TouchControls touch_;
  DesktopControls desktop_;
  FramePixels pixels_;
  bool quit_ = false;
  bool captured_ = false;
  bool background_ = false;
  const Scene* lastScene_ = nullptr;
};

}  // namespace engine
