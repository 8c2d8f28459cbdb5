#pragma once

#include <SDL.h>

#include <string>

namespace engine {

struct WindowOptions {
  std::string title = "House of Cries";
  int width = 1280;
  int height = 720;
  bool vsync = true;
};

// The SDL window with its OpenGL 3.3 core context and the ImGui context
// bound to both.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // On failure `error` says why, e.g. when there is no display.
  bool Open(const WindowOptions& options, std::string& error);
  SDL_Window* handle() const { return window_; }
  // Size in window points (events and UI) and in pixels (drawing).
  void Size(int& width, int& height) const;
  void DrawableSize(int& width, int& height) const;
  void BeginUiFrame();
  void EndUiFrame();
  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdl_ = false;
  bool imgui_ = false;
};

}  // namespace engine
