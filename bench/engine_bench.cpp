// One frame of a busy scene: 2,000 objects, 500 updating behaviours, 200
// running routines and 100 tweens.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float angle = 0.0f;
  void Update() override { angle += 1.0f; }
  engine::Routine Loop() {
    while (true) co_await engine::WaitSeconds(0.05);
  }
};

void BM_Frame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 2000; ++i) {
    // Objects form groups of four, a root and its three children. For i = 6, 6 - 6 % 4 is 4, so o6
    // hangs under o4.
    engine::Transform* parent = i % 4 ? &objects[i - i % 4]->transform() : nullptr;
    objects.push_back(&engine::GameObject::Create("o" + std::to_string(i), parent));
  }
  std::vector<Spinner*> spinners;
  // Steps of four land on the group roots, 0 to 1996.
  for (int i = 0; i < 500; ++i) spinners.push_back(&objects[i * 4]->AddComponent<Spinner>());
  for (int i = 0; i < 200; ++i) spinners[i]->StartRoutine(spinners[i]->Loop());
  // Long enough that none ends while measured.
  for (int i = 0; i < 100; ++i) {
    // Indices 1, 4, 7 up to 298 mix roots with children.
    engine::tweens::LocalMove(objects[i * 3 + 1]->transform(), {0, 1, 0}, 1000.0f);
  }
  // One step before the measured loop keeps first-frame work out of the figure.
  e.Step(0.016f);
  for (auto _ : state) e.Step(0.016f);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
