/*
 * Brings up SDL video, a window, its OpenGL context and ImGui, in that order because each needs
 * the one before. Open notes its progress in the members, and the destructor reads them to release
 * things in reverse. A frame runs from BeginUiFrame through the widget drawing to EndUiFrame, and
 * Present then swaps the buffers.
 */
#include "platform/render/window.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace engine {

// The ImGui backends go first, while the OpenGL context that holds their objects still exists. A
// window that was never opened passes every test here and releases nothing.
Window::~Window() {
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a display: ") + SDL_GetError();
    return false;
  }
  sdl_ = true;
  // SDL falls back to drivers that show nothing; only take them when asked to.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // Any value of SDL_VIDEODRIVER counts as asking. The subsystem is already noted in sdl_, so the
  // destructor still closes it after this failure.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "cannot open a display: no X11 or Wayland display found";
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no settings file next to the game
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImFontConfig font;
  font.SizePixels = 26;  // the default font drawn large stays sharp when scaled down
  io.Fonts->AddFontDefault(&font);
  imgui_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_) &&
           ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!imgui_) {
    error = "cannot start the UI renderer";
    return false;
  }
  return true;
}

void Window::Size(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

// The backends go first because ImGui::NewFrame uses the display size and time step they supply.
void Window::BeginUiFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void Window::EndUiFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
