/*
 * Plays level 2 up to the loading of level 3, with small actions for one prop or place each and
 * stretches that chain them in playing order. An action puts the player at a fixed point, aims at
 * a collider's centre or a chosen point and presses; places that only need entering get two frames
 * instead. The waits for the snatch and the jump scare are kept out of the actions that set them
 * off, which lets a test look at the scene while they are still going on.
 */
#include "walkthrough/level2_route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/levels/scene_two_manager.h"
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
constexpr Vector3 kAtTheWorktop{-1.2f, 0.0f, 9.5f};
constexpr Vector3 kBeforeTheKitchenSwitch{-1.0f, 0.0f, 7.45f};
constexpr Vector3 kBeforeTheHighChair{-2.873f, 0.0f, 9.2f};
constexpr Vector3 kInsideTheKitchenDoor{-0.25f, 0.0f, 7.6f};
constexpr Vector3 kBeforeTheChangingRoomDoor{-2.8f, 0.0f, 0.95f};
constexpr Vector3 kBesideTheChangingTable{-4.0f, 0.0f, -1.2f};
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};
constexpr Vector3 kBesideTheBigBed{-3.65f, 2.5f, 0.9f};
constexpr Vector3 kMainAreaBeforeTheStairs{2.2f, 0.0f, 4.2f};
// The jump scare drops the baby at x 1.14 and the same z, so the player stands 0.45 to its side.
constexpr Vector3 kBesideTheDropSpot{1.59f, 0.0f, 3.75f};
constexpr Vector3 kBesideTheCrib{-4.9f, 2.5f, 0.7f};
constexpr Vector3 kBeforeTheBabyRoomSwitch{-4.3f, 2.5f, 2.9f};
constexpr Vector3 kBeforeTheSofa{-1.65f, 0.0f, 2.4f};

// On the changing table's top, clear of the diaper and its support.
constexpr Vector3 kChangingTableTop{-4.7f, 0.93f, -0.8f};
// The big bed's top near its foot, the end nearest the room.
constexpr Vector3 kBigBedFoot{-3.65f, 3.01f, 0.1f};
// The upper part of the baby's capsule: seen from above, it is nearer.
constexpr Vector3 kUpperCap{0.0f, 0.2f, 0.0f};

constexpr double kPickUpSeconds = 0.5;  // the 0.1 s pick-up and its 0.25 s tween
constexpr double kDoorSeconds = 0.6;
constexpr double kCrawlSeconds = 0.3;       // the big bed's 0.15 s tweens
constexpr double kSnatchSeconds = 4.1;      // the diaper is on the held layer for 4 s
constexpr double kScareSeconds = 3.1;       // the player is held for 3 s
constexpr double kSofaReportSeconds = 8.2;  // the seat's report comes 5 to 8 s after sitting

}  // namespace

const std::vector<std::pair<int, int>> LevelTwoRoute::kMilestones = {
    {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0},
};

// Loads level 2 directly, so level 1 need not be played first. The event log is emptied before the
// load, which keeps another route's milestones out of the final comparison.
LevelTwoRoute::LevelTwoRoute(World& world) : world(world), walker(world) {
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(2));
}

void LevelTwoRoute::FeedTheBaby() {
  WaitThroughIntro();
  TakeBottle();
  // Taking the bottle leaves the kitchen dark and its door locked. The light is step 2 and the
  // feeding step 3, hence this order; the door is opened later, with the baby in the arms.
  SwitchKitchenLight();
  UseBabyInChair();
}

void LevelTwoRoute::ToChangingTable() {
  UseBabyInChair();
  OpenKitchenDoor();
  OpenChangingRoomDoor();
  LayBabyOnChangingTable();
}

void LevelTwoRoute::DiaperHunt() {
  TryToTakeDiaper();
  WaitOutSnatch();
  // The doorway has its effect only at step 6, which the refused pick brings about. Entered
  // earlier, it leaves the diaper where it is, and the search under the bed would find nothing.
  EnterBabyRoomDoorway();
  LookUnderBigBed();
  TakeDiaperFromUnderBed();
}

void LevelTwoRoute::ChangeAndCarry() {
  // The first use changes the baby with the diaper in the hands, the second picks the baby up.
  UseBabyOnChangingTable();
  UseBabyOnChangingTable();
  WalkIntoMainArea();
  PickUpBabyFromFloor();
}

void LevelTwoRoute::Bedtime() {
  PutBabyInCrib();
  SwitchBabyRoomLight();
  // One use is enough, because the snatch has left this door open.
  CloseBabyRoomDoor();
}

void LevelTwoRoute::Evening() {
  WatchTvOnSofa();
  WaitForLevelEnd();
}

void LevelTwoRoute::ExpectLevelCompleted() {
  EXPECT_EQ(Milestones(), kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneTwoManager::levelProgressPrefKey), 3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(3));
}

int LevelTwoRoute::Step() const {
  return game::SceneTwoManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelTwoRoute::Milestones() {
  return MilestonePairs(2);
}

engine::GameObject& LevelTwoRoute::Find(const char* name) const {
  return FindShown(name);
}

engine::GameObject& LevelTwoRoute::BabyTarget() const {
  return BabyDetection("BabyBoy");
}

void LevelTwoRoute::UseBaby(const Vector3& offset) {
  engine::GameObject& target = BabyTarget();
  UseAt(WalkthroughPlayer::ColliderCentre(target) + offset, target);
  world.StepSeconds(kPickUpSeconds);
}

void LevelTwoRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  // Compares addresses, so another object of the same name does not pass. A mismatch is only
  // reported and the press still follows.
  EXPECT_EQ(walker.Target(), &target) << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelTwoRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

void LevelTwoRoute::WaitThroughIntro() {
  world.StepSeconds(5.1);
}

void LevelTwoRoute::TakeBottle() {
  walker.StandAt(kAtTheWorktop);
  Use(Find("MilkBottle"));
  world.StepSeconds(0.3);
}

void LevelTwoRoute::SwitchKitchenLight() {
  walker.StandAt(kBeforeTheKitchenSwitch);
  Use(Find("KitchenSwitch"));
}

void LevelTwoRoute::UseBabyInChair() {
  walker.StandAt(kBeforeTheHighChair);
  UseBaby();
}

void LevelTwoRoute::OpenKitchenDoor() {
  walker.StandAt(kInsideTheKitchenDoor);
  Use(Find("KitchenDoor"));
  world.StepSeconds(kDoorSeconds);
}

void LevelTwoRoute::OpenChangingRoomDoor() {
  walker.StandAt(kBeforeTheChangingRoomDoor);
  Use(Find("ChangingRoomDoor"));
  world.StepSeconds(kDoorSeconds);
}

void LevelTwoRoute::LayBabyOnChangingTable() {
  walker.StandAt(kBesideTheChangingTable);
  UseAt(kChangingTableTop, Find("ChangingTable"));
  world.StepSeconds(0.2);
}

// Before step 5 this same press does pick the diaper up; at step 5 it sets off the snatch and the
// hands stay empty. It returns without waiting, so follow it with WaitOutSnatch() before moving
// on.
void LevelTwoRoute::TryToTakeDiaper() {
  walker.StandAt(kBesideTheChangingTable);
  Use(Find("Diaper"));
}

void LevelTwoRoute::WaitOutSnatch() {
  world.StepSeconds(kSnatchSeconds);
}

void LevelTwoRoute::EnterBabyRoomDoorway() {
  walker.StandAt(kCorridor);
  world.Step(2);
}

void LevelTwoRoute::LookUnderBigBed() {
  walker.StandAt(kBesideTheBigBed);
  // Use() would aim at the collider's centre. This point is straight ahead at the near end, from z
  // 0.9 to z 0.1.
  UseAt(kBigBedFoot, Find("BigBed"));
  world.StepSeconds(kCrawlSeconds);
}

// The bed sets the view; a blocked player cannot turn it.
void LevelTwoRoute::TakeDiaperFromUnderBed() {
  // UseAt is bypassed because it would turn the view, so its target check is repeated here.
  EXPECT_EQ(walker.Target(), &Find("Diaper")) << "under the big bed at step " << Step();
  walker.Interact();
  world.StepSeconds(kCrawlSeconds);
}

void LevelTwoRoute::UseBabyOnChangingTable() {
  walker.StandAt(kBesideTheChangingTable);
  UseBaby();
}

void LevelTwoRoute::WalkIntoMainArea() {
  walker.StandAt(kMainAreaBeforeTheStairs);
  world.Step(2);
}

void LevelTwoRoute::PickUpBabyFromFloor() {
  // The wait comes first because the scare set off by WalkIntoMainArea() still holds the player.
  world.StepSeconds(kScareSeconds);
  walker.StandAt(kBesideTheDropSpot);
  UseBaby(kUpperCap);
}

void LevelTwoRoute::PutBabyInCrib() {
  walker.StandAt(kBesideTheCrib);
  Use(Find("Crib"));
  world.StepSeconds(0.2);
}

void LevelTwoRoute::SwitchBabyRoomLight() {
  walker.StandAt(kBeforeTheBabyRoomSwitch);
  Use(Find("BabyRoomSwitch"));
}

void LevelTwoRoute::CloseBabyRoomDoor() {
  walker.StandAt(kCorridor);
  Use(Find("BabyRoomDoor"));
  world.StepSeconds(kDoorSeconds);
}

void LevelTwoRoute::WatchTvOnSofa() {
  walker.StandAt(kBeforeTheSofa);
  Use(Find("Sofa"));
  // Leaves level 2's scene up with the last step done; the next scene comes only with the further
  // 5.1 s of WaitForLevelEnd().
  world.StepSeconds(kSofaReportSeconds);
}

void LevelTwoRoute::WaitForLevelEnd() {
  world.StepSeconds(5.1);
}

}  // namespace test
