/*
 * Parses the command line into one Options value, then runs the game as a bare engine loop or
 * behind a window. Exit codes are 2 for bad arguments, 1 for a window that fails to open or a
 * screenshot that fails to write, and 0 otherwise. Both paths create the engine, register the
 * scenes and only then load the chosen one. The windowed path also installs the preference store
 * before the scenes are registered and saves it after the engine has shut down.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/front_end.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/sqlite_prefs_store.h"
#include "scenes/scene_registry.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // run until quit when negative
  int scene = game::kConsentScene;
  std::string screenshot;  // written after the last frame when set
};

// Succeeds only when strtol consumed something and stopped at the terminator, so "12" passes while
// "" and "12x" fail.
bool ParseInt(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && end != text;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long value = 0;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc && ParseInt(argv[++i], value) && value >= 0) {
      options.frames = value;
    } else if (arg == "--scene" && i + 1 < argc && ParseInt(argv[++i], value) && value >= 0) {
      options.scene = static_cast<int>(value);
    } else if (arg == "--screenshot" && i + 1 < argc && *argv[i + 1] != '\0') {
      options.screenshot = argv[++i];
    } else {
      // Reached by an unknown flag, and also by a known flag whose value is missing, malformed,
      // negative or empty, because its whole branch condition then fails.
      std::fprintf(stderr,
                   "usage: game [--headless] [--frames N] [--scene N] [--screenshot FILE]\n");
      return false;
    }
  }
  // Tested after the loop so that the two flags may come in either order.
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "game: --screenshot needs the window (drop --headless)\n");
    return false;
  }
  return true;
}

int RunHeadless(const Options& options) {
  engine::Engine engine;
  game::RegisterScenes();
  engine.LoadSceneNow(options.scene);
  constexpr float kFrameTime = 1.0f / 60.0f;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    // A fixed step instead of measured time: 120 frames simulate two seconds however fast the
    // machine runs.
    engine.Step(kFrameTime);
  }
  return 0;
}

int RunWindow(const Options& options) {
  engine::Engine engine;
  engine::PlayerPrefs::Use(engine::SqlitePrefsStore::InDataFolder());
  // Links open in the desktop's browser; headless runs and tests only record them.
  engine::Application::SetDesktopOpenerEnabled(true);
  game::RegisterScenes();
  engine::FrontEnd frontEnd(engine);
  std::string error;
  if (!frontEnd.Open(engine::WindowOptions{}, error)) {
    std::fprintf(stderr, "game: %s\ngame: without a display, run it with --headless\n",
                 error.c_str());
    return 1;
  }
  engine.LoadSceneNow(options.scene);
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool shot = false;
  int status = 0;
  auto takeScreenshot = [&] {
    if (!engine::WritePng(options.screenshot, frontEnd.ReadPixels())) status = 1;
    shot = true;
  };
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The counters are subtracted as integers first, so no precision is lost on large values;
    // dividing by counts per second gives seconds.
    const float dt = static_cast<float>(static_cast<double>(now - last) / ticks);
    last = now;
    if (!frontEnd.Frame(dt) || engine::Application::QuitRequested()) break;
    // With three frames this holds at frame 2. With a negative count it never holds, and the
    // picture is left to the code after the loop.
    if (frame + 1 == options.frames && !options.screenshot.empty()) takeScreenshot();
    frontEnd.Present();
  }
  // Also reached with --frames 0, where the loop body never runs.
  if (!options.screenshot.empty() && !shot) {
    // The window closed early: picture the state it closed on.
    frontEnd.Draw();
    takeScreenshot();
  }
  engine.Shutdown();
  engine::PlayerPrefs::Save();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  return options.headless ? RunHeadless(options) : RunWindow(options);
}
