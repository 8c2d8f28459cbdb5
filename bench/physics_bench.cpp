/*
 * Measures raycasts and character movement against a house of randomly placed static boxes. Each
 * benchmark creates its own engine, builds the house and steps once before timing, so the new
 * objects have been through a frame. Results are reported per ray or per move as well as per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

namespace {

using engine::Vector3;

constexpr int kBoxes = 500;
constexpr int kRays = 1000;
constexpr int kFrames = 1000;
constexpr float kFrameTime = 0.02f;

// A two-storey house of 20 x 20 m: walls, furniture and clutter as static boxes.
void BuildHouse() {
  engine::GameObject& floor = engine::GameObject::Create("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
  // Starts at 1 because the floor already counts as one of the kBoxes boxes.
  for (int i = 1; i < kBoxes; ++i) {
    engine::GameObject& go = engine::GameObject::Create("Box");
    go.layer = i % 4;
    go.transform().SetPosition({engine::Random::Range(-10.0f, 10.0f),
                                engine::Random::Range(0.0f, 6.0f),
                                engine::Random::Range(-10.0f, 10.0f)});
    go.transform().SetEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
    go.AddComponent<engine::BoxCollider>().size = {engine::Random::Range(0.2f, 2.0f),
                                                   engine::Random::Range(0.2f, 2.0f),
                                                   engine::Random::Range(0.2f, 2.0f)};
  }
}

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

void BM_Raycast1500mm(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  BuildHouse();
  engine.Step(kFrameTime);
  std::vector<Ray> rays;
  for (int i = 0; i < kRays; ++i) {
    // The vertical part is drawn from a narrower range than the other two, so the rays lean
    // towards the horizontal; normalising then makes 1.5 a true length.
    rays.push_back({{engine::Random::Range(-10.0f, 10.0f), engine::Random::Range(0.5f, 5.0f),
                     engine::Random::Range(-10.0f, 10.0f)},
                    glm::normalize(Vector3(engine::Random::Range(-1.0f, 1.0f),
                                           engine::Random::Range(-0.3f, 0.3f),
                                           engine::Random::Range(-1.0f, 1.0f)))});
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      engine::RaycastHit hit;
      // The mask has bits 0 to 2 set while the boxes are spread over layers 0 to 3, so the boxes
      // on layer 3 are left out.
      hits += engine::Physics::Raycast(r.origin, r.direction, hit, 1.5f, 0b0111);
    }
  }
  // Using the sum keeps the compiler from dropping the raycasts as dead work.
  benchmark::DoNotOptimize(hits);
  // The rate is rays per second, and the inversion turns it into seconds per ray: 10 iterations in
  // 0.02 s are 10,000 rays at 2 microseconds each.
  state.counters["per_ray"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Raycast1500mm)->Unit(benchmark::kMicrosecond);

void BM_ControllerAlongWalls(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  BuildHouse();
  // A corridor the player walks down, rubbing the left wall.
  for (float x : {-1.5f, 1.5f}) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // Walls 1 wide centred at -1.5 and 1.5 leave inner faces at -1 and 1, a corridor 2 wide from z
    // = 10 to z = 20.
    wall.transform().SetPosition({x, 1.5f, 15});
    wall.AddComponent<engine::BoxCollider>().size = {1, 3, 10};
  }
  engine::GameObject& player = engine::GameObject::Create("Player");
  auto& cc = player.AddComponent<engine::CharacterController>();
  cc.center = {0, 1, 0};
  engine.Step(kFrameTime);
  for (auto _ : state) {
    // Putting the player back at the start is untimed; without it each iteration would begin where
    // the last one ended.
    state.PauseTiming();
    player.transform().SetPosition({0, 0.05f, 10.5f});
    engine.Step(kFrameTime);
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) {
      // Changes sides every 100 moves: 0 to 99 push towards negative x, 100 to 199 towards
      // positive x.
      const float side = (i / 100) % 2 == 0 ? -1.0f : 1.0f;  // from wall to wall
      cc.SimpleMove({side * 1.0f, 0, 0.3f});
    }
  }
  benchmark::DoNotOptimize(player.transform().position());
  state.counters["per_move"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ControllerAlongWalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
