/*
 * Plays level 3 from the intro to the level end by driving a player through the loaded scene. Most
 * actions follow one path: StandAt puts the player on a floor point, Use or UseAt aims, checks
 * what the ray hits and presses, and world.StepSeconds lets the game react. The actions share one
 * World, whose time and level state carry over, so they have to run in the order of the level. A
 * wrong target is recorded as a failure but does not stop the route.
 */
#include "walkthrough/level3_route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/levels/scene_three_manager.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/engine/scene.h"
#include "scenes/scene_registry.h"

namespace test {
namespace {

using engine::Vector3;

// Standing points on the floors (ground 0, upper 2.5).
constexpr Vector3 kInBabyRoomDoorway{-3.45f, 2.5f, 4.2f};
constexpr Vector3 kBeforeTheSideTable{-3.05f, 0.0f, 2.5f};
constexpr Vector3 kBesideTheCrib{-4.9f, 2.5f, 0.7f};
constexpr Vector3 kBeforeTheSofa{-1.65f, 0.0f, 2.6f};
constexpr Vector3 kBeforeTheKitchenDoor{-0.25f, 0.0f, 6.25f};
constexpr Vector3 kByThePhone{1.2f, 0.0f, 5.7f};
constexpr Vector3 kBesideTheExtinguisher{-3.5f, 0.0f, 9.2f};
constexpr Vector3 kBeforeTheOven{-4.15f, 0.0f, 9.2f};
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};
constexpr Vector3 kBesideTheRack{-5.6f, 2.5f, 8.0f};
constexpr Vector3 kBeforeThePc{-2.6f, 2.5f, 8.15f};

// The oven's burning interior, seen over its open door.
constexpr Vector3 kOvenInside{-4.15f, 0.6f, 10.2f};

constexpr double kPickSeconds = 0.3;
constexpr double kSofaReportSeconds = 8.2;  // the seat reports 5 to 8 s after sitting
constexpr double kKillSeconds = 1.6;        // the 0.15 s hit and the 1.25 s explosion

// standAt is where the player stands for the hit, not the tiger's own position; its y selects the
// floor.
struct Tiger {
  const char* name;
  Vector3 standAt;
};

// Batches two and three: nine for the counter and one spare.
const Tiger kTigers[] = {
    {"TigerMonster_L3_B2_0", {-4.75f, 0.0f, 7.5f}}, {"TigerMonster_L3_B2_1", {-0.3f, 0.0f, 8.55f}},
    {"TigerMonster_L3_B2_2", {-2.2f, 0.0f, 5.05f}}, {"TigerMonster_L3_B2_3", {0.3f, 0.0f, 4.05f}},
    {"TigerMonster_L3_B2_4", {1.55f, 0.0f, 7.6f}},  {"TigerMonster_L3_B3_0", {-4.85f, 2.5f, 4.5f}},
    {"TigerMonster_L3_B3_1", {1.75f, 2.5f, 5.9f}},  {"TigerMonster_L3_B3_2", {3.6f, 2.5f, 1.25f}},
    {"TigerMonster_L3_B3_3", {-0.15f, 2.5f, 0.3f}}, {"TigerMonster_L3_B3_4", {-4.25f, 2.5f, 9.8f}},
};

const Tiger kRitual[] = {
    {"TigerMonster_L3_Ritual_0", {1.85f, 0.0f, -1.3f}},
    {"TigerMonster_L3_Ritual_1", {3.3f, 0.0f, -0.3f}},
    {"TigerMonster_L3_Ritual_2", {3.3f, 0.0f, 2.5f}},
    {"TigerMonster_L3_Ritual_3", {0.4f, 0.0f, 2.5f}},
    {"TigerMonster_L3_Ritual_4", {0.4f, 0.0f, -0.3f}},
};

// Climbs from the hit object through its parents, so a ray that lands on a child collider still
// counts as a hit on the prop. A null hit skips the loop and gives false, as does reaching the
// root without meeting the target.
bool IsOrUnder(const engine::GameObject* hit, const engine::GameObject& target) {
  for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &target) return true;
  }
  return false;
}

}  // namespace

// Compared as a whole with Milestones(), so a lacking, additional or swapped event fails the test.
// The jump from {2, 0} to {2, 3} is expected.
const std::vector<std::pair<int, int>> LevelThreeRoute::kMilestones = {
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 3}, {2, 4}, {3, 0},
};

// The event log is cleared before the load, so events of earlier tests are gone while those sent
// during loading are kept.
LevelThreeRoute::LevelThreeRoute(World& world) : world(world), walker(world) {
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(3));
}

int LevelThreeRoute::Step() const {
  return game::SceneThreeManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelThreeRoute::Milestones() {
  return MilestonePairs(3);
}

engine::GameObject& LevelThreeRoute::Find(const char* name) const {
  return FindShown(name);
}

// The player must already stand in place, since the aim is taken from there. Both checks are
// EXPECTs, so the button is pressed even after a miss; the step in the message tells where the
// route went astray.
void LevelThreeRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  EXPECT_TRUE(IsOrUnder(walker.Target(), target))
      << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelThreeRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

void LevelThreeRoute::WaitThroughIntro() {
  world.StepSeconds(5.1);
}

// Nothing is pressed: being in the doorway is enough to advance the level, and the two world steps
// let the game notice it.
void LevelThreeRoute::EnterBabyRoomDoorway() {
  walker.StandAt(kInBabyRoomDoorway);
  world.Step(2);
}

void LevelThreeRoute::TakeBearToy() {
  walker.StandAt(kBeforeTheSideTable);
  Use(Find("BearToy"));
  world.StepSeconds(kPickSeconds);
}

void LevelThreeRoute::PutBearToyInCrib() {
  walker.StandAt(kBesideTheCrib);
  Use(Find("Crib"));
  world.StepSeconds(kPickSeconds);
}

// The two waits add up to 9.3 s: 8.2 s outlast the latest seat report at 8 s, and 1.1 s cover the
// baby's return, so the next action finds the baby settled.
void LevelThreeRoute::WatchTv() {
  walker.StandAt(kBeforeTheSofa);
  Use(Find("Sofa"));
  world.StepSeconds(kSofaReportSeconds);
  // The baby goes back to the cushion 1 s after the step.
  world.StepSeconds(1.1);
}

void LevelThreeRoute::WalkToCrib() {
  walker.StandAt(kBesideTheCrib);
  world.Step(2);
}

void LevelThreeRoute::WalkToKitchenDoor() {
  walker.StandAt(kBeforeTheKitchenDoor);
  world.Step(2);
}

void LevelThreeRoute::AnswerPhone() {
  walker.StandAt(kByThePhone);
  Use(Find("Phone"));
  world.StepSeconds(6.6);
}

void LevelThreeRoute::TakeExtinguisher() {
  walker.StandAt(kBesideTheExtinguisher);
  Use(Find("FireExtinguisher"));
  world.StepSeconds(kPickSeconds);
}

// The aim goes to a point inside the oven instead of its collider centre, while the hit must still
// belong to the oven. The extinguisher has to be taken first.
void LevelThreeRoute::PutOutFire() {
  walker.StandAt(kBeforeTheOven);
  UseAt(kOvenInside, Find("Oven"));
  world.StepSeconds(4.2);
}

void LevelThreeRoute::OpenBabyRoomDoor() {
  walker.StandAt(kCorridor);
  Use(Find("BabyRoomDoor"));
  world.StepSeconds(2.7);
}

void LevelThreeRoute::TakeBat() {
  walker.StandAt(kBesideTheRack);
  Use(Find("BaseballBat"));
  world.StepSeconds(kPickSeconds);
}

void LevelThreeRoute::Kill(const char* monster, const Vector3& floorPoint) {
  walker.StandAt(floorPoint);
  Use(Find(monster));
  world.StepSeconds(kKillSeconds);
}

// The range is half open and must lie within 0 to 10. KillTigers(0, 9) hits indices 0 to 8 and
// leaves TigerMonster_L3_B3_4 as the spare.
void LevelThreeRoute::KillTigers(int first, int last) {
  for (int i = first; i < last; ++i) Kill(kTigers[i].name, kTigers[i].standAt);
}

void LevelThreeRoute::KillNineTigers() {
  KillTigers(0, 9);
}

void LevelThreeRoute::StopRitual() {
  for (const Tiger& tiger : kRitual) Kill(tiger.name, tiger.standAt);
}

// The listed delays sum to 8 s, so the 8.2 s wait ends just after the load of the next level.
void LevelThreeRoute::PlayOnComputer() {
  walker.StandAt(kBeforeThePc);
  Use(Find("GamingPC"));
  // 1.5 s, the door, 0.5 s, the phone, 6 s, then the load.
  world.StepSeconds(8.2);
}

}  // namespace test
