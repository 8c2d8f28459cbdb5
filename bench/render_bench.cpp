// Frames per second of the window front end at 1280x720: on the shared house
// from the player's start, and on a fixture of 500 boxes and 8 point lights,
// each seen from a slowly turning eye. Needs a display: run under xvfb-run
// with LIBGL_ALWAYS_SOFTWARE=1 for the software renderer's figure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/render/front_end.h"
#include "platform/render/gl.h"
#include "scenes/house.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Mixes index and salt in unsigned arithmetic, where overflow wraps by definition, and returns one
// of a thousand values from 0 to 0.999. The same pair gives the same value on each run, so the
// fixture does not vary, while different salts let one box draw separate numbers for height and
// colour.
float Spread(int i, int salt) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x % 1000) / 1000.0f;
}

engine::Transform& BuildFixture() {
  GameObject& floor = GameObject::Create("Floor");
  floor.transform().SetLocalScale({4, 1, 4});
  floor.AddComponent<engine::MeshRenderer>().shape = engine::PrimitiveShape::Plane;
  constexpr int kColumns = 25, kRows = 20;
  for (int i = 0; i < kColumns * kRows; ++i) {
    GameObject& box = GameObject::Create("Box");
    const float height = 0.5f + 2.0f * Spread(i, 1);
    // The integer division kColumns / 2 gives 12, so columns 0 to 24 span x from -19.2 to 19.2.
    // Box 30 is column 5 of row 1, at x = -11.2 and z = 1.6.
    box.transform().SetPosition({(static_cast<float>(i % kColumns) - kColumns / 2) * 1.6f,
                                 height * 0.5f, static_cast<float>(i / kColumns) * 1.6f});
    box.transform().SetLocalScale({0.8f, height, 0.8f});
    box.AddComponent<engine::MeshRenderer>().material().color = {
        0.4f + 0.6f * Spread(i, 2), 0.4f + 0.6f * Spread(i, 3), 0.4f + 0.6f * Spread(i, 4), 1};
  }
  for (int i = 0; i < 8; ++i) {
    GameObject& lamp = GameObject::Create("Lamp");
    // Two rows of four, the row picked by integer division: lamp 5 stands at x = -4.5 and z = 22.
    lamp.transform().SetPosition({(static_cast<float>(i % 4) - 1.5f) * 9, 3, (i / 4) * 16 + 6.0f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.range = 9;
    light.intensity = 1.5f;
  }
  GameObject& eye = GameObject::Create("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 1.6f, -4});
  eye.AddComponent<engine::Camera>();
  return eye.transform();
}

// Steps and draws frames while the eye sways left and right.
void RunFrames(benchmark::State& state, engine::Engine& engine, engine::Transform& eye) {
  engine::FrontEnd frontEnd(engine);
  engine::WindowOptions options;
  // Waiting for the display's refresh would cap the frame rate being measured.
  options.vsync = false;
  std::string error;
  if (!frontEnd.Open(options, error)) {
    // Without a display the benchmark reports the error and leaves before the timed loop.
    state.SkipWithError(error.c_str());
    return;
  }
  constexpr float kFrameTime = 1.0f / 60.0f;
  const engine::Vector3 start = eye.eulerAngles();
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    // Offsets the saved start angle instead of the current one, so the sway stays within 20
    // degrees and cannot drift.
    eye.SetEulerAngles(start + engine::Vector3(0, 20 * std::sin(t), 0));
    frontEnd.Frame(kFrameTime);
    frontEnd.Present();
    // Waits until the GL commands are complete; otherwise an iteration could time little more than
    // queueing them.
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BoxesFixtureFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  engine::Transform& eye = BuildFixture();
  eye.SetEulerAngles({10, 0, 0});
  RunFrames(state, engine, eye);
}
// Wall-clock time includes waiting on the renderer, which the thread's CPU time would miss.
BENCHMARK(BM_BoxesFixtureFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_HouseFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  engine::Ref<engine::GameObject> eye;
  // The callback fills eye, so the scene has to be built before RunFrames dereferences it.
  engine.BuildSceneNow("House",
                       [&](engine::Scene& scene) { eye = game::BuildHouse(scene).player.camera; });
  RunFrames(state, engine, eye->transform());
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
