#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "scenes/scene_registry.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // run until quit when negative
  int scene = game::kConsentScene;
};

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
    } else {
      std::fprintf(stderr, "usage: game [--headless] [--frames N] [--scene N]\n");
      return false;
    }
  }
  return true;
}

int RunHeadless(const Options& options) {
  engine::Engine engine;
  game::RegisterScenes();
  engine.LoadSceneNow(options.scene);
  constexpr float kFrameTime = 1.0f / 60.0f;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    engine.Step(kFrameTime);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  if (!options.headless) {
    engine::Log::Info("no window front end yet: running headless");
  }
  return RunHeadless(options);
}
