#include "walkthrough/level5_route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/levels/scene_five_manager.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/engine/scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/storage/player_prefs.h"
#include "scenes/scene_registry.h"

namespace test {
namespace {

using engine::Vector3;

// Standing points on the floors (ground 0, upper 2.5), each within reach of
// what is used from it.
constexpr Vector3 kByThePhone{1.2f, 0.0f, 5.7f};
constexpr Vector3 kBeforeTheKitchenDoor{-0.25f, 0.0f, 6.3f};
// Clear of the door's swing, and outside volume 1.
constexpr Vector3 kInsideTheKitchenDoor{-0.25f, 0.0f, 8.2f};
constexpr Vector3 kAtTheWorktopLeft{-2.5f, 0.0f, 9.5f};
constexpr Vector3 kAtTheWorktopRight{-0.66f, 0.0f, 9.5f};
constexpr Vector3 kBeforeTheKitchenSwitch{-1.0f, 0.0f, 7.5f};
constexpr Vector3 kInVolumeOne{-0.25f, 0.0f, 6.25f};
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};
constexpr Vector3 kBesideTheRack{-5.6f, 2.5f, 8.0f};
constexpr Vector3 kBeforeTheBathroomDoor{-0.85f, 2.5f, 3.3f};
constexpr Vector3 kBeforeTheChangingRoomDoor{-2.9f, 0.0f, 0.95f};
constexpr Vector3 kBeforeTheHighChair{-2.873f, 0.0f, 9.2f};
constexpr Vector3 kBesideTheChangingTable{-4.0f, 0.0f, -1.2f};
constexpr Vector3 kStairsFoot{3.75f, 0.0f, 7.4f};
constexpr Vector3 kBeforeTheTvSpot{-1.6f, 0.0f, 2.1f};
constexpr Vector3 kBeforeThePc{-2.6f, 2.5f, 8.15f};

// On the changing table's top, clear of the diaper support.
constexpr Vector3 kChangingTableTop{-4.7f, 0.93f, -0.8f};
// The upper part of a baby's capsule: seen from above, it is nearer.
constexpr Vector3 kUpperCap{0.0f, 0.2f, 0.0f};
// Where to stand for a bottle lying on the floor: a step south of it.
constexpr Vector3 kBackFromTheBottle{0.0f, 0.0f, -0.6f};

constexpr double kPickUpSeconds = 0.5;  // the 0.1 s pick-up and its 0.25 s tween
constexpr double kPickSeconds = 0.3;
constexpr double kDoorSeconds = 0.6;
constexpr double kKillSeconds = 1.6;  // the 0.15 s hit and the 1.25 s explosion

struct Tiger {
  const char* name;
  Vector3 standAt;
  // The door to its room that is still closed on the way, if any.
  const char* door = nullptr;
  Vector3 doorFrom{0.0f};
};

// Five of the six the bat can reach at step 7, in route order; the kitchen
// one is spare.
const Tiger kTigers[] = {
    {"TigerMonster_L5_Hidden_0", {-4.25f, 2.5f, 9.8f}},  // gaming room
    {"TigerMonster_L5_Hidden_2", {-3.65f, 2.5f, 2.2f}, "BabyRoomDoor", kCorridor},
    {"TigerMonster_L5_Hidden_1", {-0.15f, 2.5f, 0.3f}, "BathroomDoor", kBeforeTheBathroomDoor},
    {"TigerMonster_L5_Hidden_3", {0.1f, 0.0f, 8.55f}},  // kitchen
    {"TigerMonster_L5_Hidden_4",
     {-4.95f, 0.0f, 1.3f},
     "ChangingRoomDoor",
     kBeforeTheChangingRoomDoor},
};

}  // namespace

const std::vector<std::pair<int, int>> LevelFiveRoute::kMilestones = {
    {0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 0},
    {3, 1}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {6, 0},
};

LevelFiveRoute::LevelFiveRoute(World& world) : world(world), walker(world) {
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(5));
}

void LevelFiveRoute::AnswerThePhone() {
  world.StepSeconds(5.1);  // the intro card
  walker.StandAt(kByThePhone);
  Use(Find("Phone"));
}

void LevelFiveRoute::KitchenAmbush() {
  UseDoor(kBeforeTheKitchenDoor, "KitchenDoor");
  walker.StandAt(kAtTheWorktopLeft);
  Use(Find("MilkBottle"));
  world.StepSeconds(kDoorSeconds);
}

void LevelFiveRoute::LeaveTheKitchen() {
  TakeTheBottleAgain();
  WalkOutOfTheKitchen();
}

void LevelFiveRoute::TakeTheBottleAgain() {
  walker.StandAt(kBeforeTheKitchenSwitch);
  Use(Find("KitchenSwitch"));  // step 4
  walker.StandAt(kAtTheWorktopRight);
  Use(Find("MilkBottle"));  // step 5
  world.StepSeconds(kPickSeconds);
}

void LevelFiveRoute::WalkOutOfTheKitchen() {
  UseDoor(kInsideTheKitchenDoor, "KitchenDoor");
  WalkIntoVolumeOne();
}

void LevelFiveRoute::WalkIntoVolumeOne() {
  walker.StandAt(kInVolumeOne);  // the babies are taken: step 6
  world.StepSeconds(1.0);        // the dropped bottle lands
}

void LevelFiveRoute::PickUpTheBoy() {
  walker.StandAt(kBeforeTheTvSpot);
  UseBaby("BabyBoy", kUpperCap);
}

void LevelFiveRoute::TakeTheBat() {
  UseDoor(kCorridor, "GamingRoomDoor");
  walker.StandAt(kBesideTheRack);
  Use(Find("BaseballBat"));
  world.StepSeconds(kPickSeconds);
}

void LevelFiveRoute::HuntTigers(int first, int last) {
  for (int i = first; i < last; ++i) {
    const Tiger& tiger = kTigers[i];
    if (tiger.door) UseDoor(tiger.doorFrom, tiger.door);
    Kill(tiger.name, tiger.standAt);
  }
}

void LevelFiveRoute::FeedTheGirl() {
  engine::GameObject& bottle = Find("MilkBottle");
  Vector3 floor = bottle.transform().position() + kBackFromTheBottle;
  floor.y = 0.0f;
  walker.StandAt(floor);
  Use(bottle);  // step 9
  world.StepSeconds(kPickSeconds);
  walker.StandAt(kBeforeTheHighChair);
  UseBaby("BabyGirl");  // step 10
}

void LevelFiveRoute::ChangeTheGirl() {
  UseBaby("BabyGirl");  // in the arms
  walker.StandAt(kBesideTheChangingTable);
  UseAt(kChangingTableTop, Find("ChangingTable"));  // step 11
  world.StepSeconds(0.2);
  Use(Find("Diaper"));  // step 12
  world.StepSeconds(kPickSeconds);
  UseBaby("BabyGirl");  // step 13
}

void LevelFiveRoute::BackToTheBoy() {
  walker.StandAt(kStairsFoot);  // step 14
  world.Step(2);
  walker.StandAt(kBeforeTheTvSpot);  // step 15
  world.Step(2);
}

void LevelFiveRoute::Finish() {
  walker.StandAt(kBeforeThePc);
  Use(Find("GamingPC"));
  world.StepSeconds(5.1);
}

void LevelFiveRoute::ExpectLevelCompleted() {
  EXPECT_EQ(Milestones(), kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneFiveManager::levelProgressPrefKey), 6);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(6));
}

void LevelFiveRoute::Kill(const char* monster, const Vector3& floorPoint) {
  walker.StandAt(floorPoint);
  Use(Find(monster));
  world.StepSeconds(kKillSeconds);
}

int LevelFiveRoute::Step() const {
  return game::SceneFiveManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelFiveRoute::Milestones() {
  return MilestonePairs(5);
}

engine::GameObject& LevelFiveRoute::Find(const char* name) const {
  return FindShown(name);
}

engine::GameObject& LevelFiveRoute::BabyTarget(const char* baby) const {
  return BabyDetection(baby);
}

void LevelFiveRoute::UseBaby(const char* baby, const Vector3& offset) {
  engine::GameObject& target = BabyTarget(baby);
  UseAt(WalkthroughPlayer::ColliderCentre(target) + offset, target);
  world.StepSeconds(kPickUpSeconds);
}

void LevelFiveRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  EXPECT_EQ(walker.Target(), &target) << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelFiveRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

void LevelFiveRoute::UseDoor(const Vector3& standAt, const char* door) {
  walker.StandAt(standAt);
  Use(Find(door));
  world.StepSeconds(kDoorSeconds);
}

}  // namespace test
