/*
 * Plays level 4 through a simulated player, as stretches built from smaller parts that other tests
 * can combine differently. Nearly every action ends in UseAt, which aims, demands that the ray hit
 * exactly the given object, and presses the button; the caller then waits for the effect. Player
 * position, carried baby and door states persist between calls, so a stretch relies on where the
 * one before it ended.
 */
#include "walkthrough/level4_route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_four_manager.h"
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
constexpr Vector3 kBeforeTheKitchenDoor{-0.25f, 0.0f, 6.3f};
// Clear of the door's swing.
constexpr Vector3 kInsideTheKitchenDoor{-0.25f, 0.0f, 8.2f};
constexpr Vector3 kAtTheWorktop{-1.2f, 0.0f, 9.5f};
constexpr Vector3 kAtTheWorktopLeft{-2.4f, 0.0f, 9.5f};
constexpr Vector3 kBeforeTheHighChair{-2.873f, 0.0f, 9.2f};
constexpr Vector3 kBeforeTheKitchenSwitch{-1.0f, 0.0f, 7.5f};
constexpr Vector3 kBesideTheChangingTable{-4.0f, 0.0f, -1.2f};
constexpr Vector3 kStairsFoot{3.75f, 0.0f, 7.4f};
constexpr Vector3 kBeforeTheBathroomDoor{-0.85f, 2.5f, 3.3f};
// Also lies inside volume 2, so arriving here advances the level before the boy is touched.
constexpr Vector3 kBesideTheBathroomBoy{0.53f, 2.5f, 1.95f};
constexpr Vector3 kBeforeTheSofa{-1.65f, 0.0f, 2.3f};
constexpr Vector3 kBeforeTheTvSpot{-1.6f, 0.0f, 2.1f};
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};
constexpr Vector3 kBesideTheCrib{-4.9f, 2.5f, 0.7f};
constexpr Vector3 kBeforeTheBabyRoomSwitch{-4.3f, 2.5f, 2.9f};
// Serves twice: it is inside volume 3 and within reach of SecondRoomDoor.
constexpr Vector3 kBeforeTheSecondRoomDoor{1.05f, 2.5f, 6.0f};
constexpr Vector3 kBesideThePlatformBed{0.35f, 2.5f, 7.6f};
constexpr Vector3 kBeforeThePc{-2.6f, 2.5f, 8.15f};

// On the changing table's top, clear of the diaper support.
constexpr Vector3 kChangingTableTop{-4.7f, 0.93f, -0.8f};
// The upper part of a baby's capsule: seen from above, it is nearer.
constexpr Vector3 kUpperCap{0.0f, 0.2f, 0.0f};

// The two parts take 0.35 s, which leaves 0.15 s to spare.
constexpr double kPickUpSeconds = 0.5;  // the 0.1 s pick-up and its 0.25 s tween
constexpr double kDoorSeconds = 0.6;
constexpr double kTigerScareSeconds = 2.6;

}  // namespace

// The order matters, since ExpectLevelCompleted compares the whole list for equality.
const std::vector<std::pair<int, int>> LevelFourRoute::kMilestones = {
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0},
    {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {6, 0},
};

// Clearing the log before the load drops events of earlier tests but keeps those sent while this
// scene loads.
LevelFourRoute::LevelFourRoute(World& world) : world(world), walker(world) {
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(4));
}

// The girl is used twice at the high chair: FeedTheGirl gives her the bottle, then the use here
// lifts her. The final 1 s outlasts the boy's 0.75 s delay, so FetchTheBoy finds him in the
// bathroom.
void LevelFourRoute::FeedAndChangeTheGirl() {
  FeedTheGirl();
  walker.StandAt(kBeforeTheHighChair);
  UseBaby("BabyGirl");  // in the arms
  LayBabyOnChangingTable("BabyGirl");
  // The boy leaves the sofa for the bathroom 0.75 s later.
  world.StepSeconds(1.0);
}

// The stairs come first because their volume completes step 4. The sofa is used with the boy still
// in the arms, which is what seats him.
void LevelFourRoute::FetchTheBoy() {
  walker.StandAt(kStairsFoot);  // volume 1: step 4
  world.Step(2);
  UseBathroomDoor();
  walker.StandAt(kBesideTheBathroomBoy);  // volume 2: step 5
  world.Step(2);
  UseBaby("BabyBoy", kUpperCap);  // step 6
  walker.StandAt(kBeforeTheSofa);
  Use(Find("Sofa"));  // the boy watches TV: step 7
  world.StepSeconds(0.3);
}

// Taking the second bottle shuts the player in, so the switch must be used before leaving. The
// stretch ends at the high chair, where PutTheGirlInTheCrib starts without moving the player.
void LevelFourRoute::FeedTheGirlAgain() {
  walker.StandAt(kAtTheWorktopLeft);
  Use(Find("SecondaryMilkBottle"));  // the kitchen shuts: step 8
  world.StepSeconds(kDoorSeconds);
  walker.StandAt(kBeforeTheKitchenSwitch);
  Use(Find("KitchenSwitch"));  // the kitchen opens: step 9
  walker.StandAt(kBeforeTheHighChair);
  UseBaby("BabyGirl");  // step 10
}

// The same door is used twice from the corridor: PutTheGirlInTheCrib opens it, and the use here
// closes it.
void LevelFourRoute::Bedtime() {
  PutTheGirlInTheCrib();
  UseDoor(kCorridor, "BabyRoomDoor");  // closed: step 13, the boy is in the second room
}

// EnterTheHall leaves the player in front of the door, so no StandAt is needed. The wait is 2.6 s
// instead of the usual 0.6 s because the scare has to play out before the boy is fetched.
void LevelFourRoute::TheSecondRoom() {
  EnterTheHall();
  Use(Find("SecondRoomDoor"));  // the tiger
  world.StepSeconds(kTigerScareSeconds);
  walker.StandAt(kBesideThePlatformBed);
  UseBaby("BabyBoy", kUpperCap);  // step 15
}

// The 5.1 s wait carries the world past the level end; ExpectLevelCompleted is meant to run after
// it, when the next scene is active.
void LevelFourRoute::Finish() {
  PlayOnTheComputer();
  world.StepSeconds(5.1);
}

void LevelFourRoute::FeedTheGirl() {
  world.StepSeconds(5.1);  // the intro card
  UseDoor(kBeforeTheKitchenDoor, "KitchenDoor");
  walker.StandAt(kAtTheWorktop);
  Use(Find("MilkBottle"));
  world.StepSeconds(0.3);
  walker.StandAt(kBeforeTheHighChair);
  UseBaby("BabyGirl");
}

// The baby must be in the arms. The aim is a bare spot of the table top, and isPicked turning
// false confirms that the baby was laid down.
void LevelFourRoute::LayBabyOnChangingTable(const char* baby) {
  walker.StandAt(kBesideTheChangingTable);
  UseAt(kChangingTableTop, Find("ChangingTable"));
  world.StepSeconds(0.2);
  EXPECT_FALSE(Find(baby).GetComponent<game::BabyBoyManager>()->isPicked);
}

void LevelFourRoute::PickUpBabyFromChangingTable(const char* baby) {
  walker.StandAt(kBesideTheChangingTable);
  UseBaby(baby);
}

void LevelFourRoute::PickUpBoyFromTvSpot() {
  walker.StandAt(kBeforeTheTvSpot);
  UseBaby("BabyBoy", kUpperCap);
}

// Expects the player at the high chair with the girl fed. The kitchen door is used from the
// inside, since the player is still in the kitchen.
void LevelFourRoute::PutTheGirlInTheCrib() {
  UseBaby("BabyGirl");
  UseDoor(kInsideTheKitchenDoor, "KitchenDoor");
  UseDoor(kCorridor, "BabyRoomDoor");
  walker.StandAt(kBesideTheCrib);
  Use(Find("Crib"));  // step 11
  world.StepSeconds(0.2);
  walker.StandAt(kBeforeTheBabyRoomSwitch);
  Use(Find("BabyRoomSwitch"));  // step 12
}

void LevelFourRoute::PickUpTheGirlFromTheCrib() {
  walker.StandAt(kBesideTheCrib);
  UseBaby("BabyGirl");
}

void LevelFourRoute::UseBathroomDoor() {
  UseDoor(kBeforeTheBathroomDoor, "BathroomDoor");
}

void LevelFourRoute::EnterTheHall() {
  walker.StandAt(kBeforeTheSecondRoomDoor);
  world.Step(2);
}

// The gaming room must be unlocked by now, either by the door scare or by picking up the girl at
// step 15.
void LevelFourRoute::PlayOnTheComputer() {
  UseDoor(kCorridor, "GamingRoomDoor");
  walker.StandAt(kBeforeThePc);
  Use(Find("GamingPC"));
}

void LevelFourRoute::ExpectLevelCompleted() {
  EXPECT_EQ(Milestones(), kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::LevelFourManager::levelProgressPrefKey), 5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(5));
}

// Reads the counter of the current manager, so the level 4 scene has to be loaded.
int LevelFourRoute::Step() const {
  return game::LevelFourManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelFourRoute::Milestones() {
  return MilestonePairs(4);
}

engine::GameObject& LevelFourRoute::Find(const char* name) const {
  return FindShown(name);
}

engine::GameObject& LevelFourRoute::BabyTarget(const char* baby) const {
  return BabyDetection(baby);
}

// Aims at the baby's detection capsule, not at the baby object that Find returns. The offset
// shifts only the aim: with kUpperCap, a centre at y 2.8 is aimed at 3.0.
void LevelFourRoute::UseBaby(const char* baby, const Vector3& offset) {
  engine::GameObject& target = BabyTarget(baby);
  UseAt(WalkthroughPlayer::ColliderCentre(target) + offset, target);
  world.StepSeconds(kPickUpSeconds);
}

// The comparison is by address, so a hit on a child of the target fails here, unlike in the level
// 3 route.
void LevelFourRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  EXPECT_EQ(walker.Target(), &target) << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelFourRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

// Serves for opening and closing alike, so the caller has to know the door's state. The wait lets
// the swing end before the player moves on.
void LevelFourRoute::UseDoor(const Vector3& standAt, const char* door) {
  walker.StandAt(standAt);
  Use(Find(door));
  world.StepSeconds(kDoorSeconds);
}

}  // namespace test
