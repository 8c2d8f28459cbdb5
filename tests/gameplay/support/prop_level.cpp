/*
 * Starts the logs and the random sequence afresh, then builds the player rig, the level manager
 * and two babies, wires them together and runs one frame.
 */
#include "gameplay/support/prop_level.h"

#include "platform/audio/audio_toolkit.h"
#include "platform/engine/random.h"

namespace test {
namespace {

FakeBaby& Baby(World& world, const char* name) {
  auto& object = world.Create(name);
  object.transform().SetPosition({3.0f, 0.5f, -2.0f});
  auto& baby = object.AddComponent<FakeBaby>();
  baby.headRigTR = &world.Create("Head", &object.transform()).transform();
  return baby;
}

}  // namespace

void PropLevel::AwaitAtStep(int step, const std::vector<game::MilestonePair>& pairs) {
  // Steps count from 1, so step must be at least 1. Step 3 with two pairs gives two blank steps
  // and then two awaiting ones, four in all, with levelStepCount at 3.
  steps.assign(step - 1, {});
  for (const game::MilestonePair& pair : pairs) {
    // The pair is captured by value because the loop's reference ends before the step runs.
    steps.push_back({pair, [this, pair] { accepted.push_back(pair); }});
  }
  levelStepCount = step;
}

PropScene::PropScene(World& w, int levelNumber) : world(w), rig(w, levelNumber) {
  PropCalls().clear();
  engine::AudioToolkit::ClearLog();
  // A fixed seed makes the random draws repeat from run to run.
  engine::Random::InitState(7);
  camera = &rig.camera->AddComponent<engine::Camera>();

  auto& object = world.Create("Level Manager");
  level = &object.AddComponent<PropLevel>(levelNumber);
  level->introPanel = &world.Create("Intro Panel");
  level->instructionsPanel = &world.Create("Instructions Panel");
  level->phoneScript = &world.Create("Level Phone").AddComponent<FakePhone>();
  level->gamingRoomDoor = &world.Create("Level Door").AddComponent<FakeDoor>();
  baby = &Baby(world, "Baby");
  level->babyController = baby;
  level->boyBabyController = baby;
  level->girlBabyController = &Baby(world, "Girl");
  // The frame comes last, so the components first run with their references set.
  world.Step();
}

}  // namespace test
