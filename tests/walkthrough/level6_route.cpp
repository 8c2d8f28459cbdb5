/*
 * Plays level 6 by teleporting the player to fixed standing points, aiming at props and letting
 * the game run for as long as each action needs. The stretches are built from smaller parts, which
 * end in Use or UseAt, where the aim is checked before the button is pressed. They share the
 * loaded scene, the walker and the count of tigers hit, so the stretches have to run in the order
 * of the level. Nothing here polls for a result: the waits are fixed, and a caller checks Step
 * afterwards.
 */
#include "walkthrough/level6_route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/scene_six_manager.h"
#include "gameplay/props/oven_managing.h"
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
constexpr Vector3 kBesideTheCrib{-4.9f, 2.5f, 0.7f};  // in volume 1
// StandAt adds the pivot height itself, so the y of a standing point is that of the floor.
constexpr Vector3 kStairsFoot{3.75f, 0.0f, 7.4f};     // volume 2
constexpr Vector3 kBeforeTheKitchenDoor{-0.25f, 0.0f, 6.3f};
constexpr Vector3 kAtTheWorktop{-2.8f, 0.0f, 9.5f};
constexpr Vector3 kInsideTheKitchenDoor{-0.4f, 0.0f, 7.5f};  // volume 3
constexpr Vector3 kBeforeTheFridge{-5.0f, 0.0f, 8.6f};
constexpr Vector3 kBeforeTheOven{-4.15f, 0.0f, 9.2f};
// A point to aim at, not to stand on.
constexpr Vector3 kOvenTop{-4.15f, 0.82f, 10.0f};
constexpr Vector3 kBeforeTheSofa{-1.65f, 0.0f, 2.3f};
constexpr Vector3 kAtTheRevealedBottle{-1.77f, 0.0f, 9.5f};
constexpr Vector3 kBeforeTheDresser{-5.2f, 2.5f, -0.7f};
constexpr Vector3 kBeforeTheFloatingGirl{-1.8f, 0.0f, 9.3f};
constexpr Vector3 kBesideTheRitualTable{1.85f, 0.0f, 2.5f};  // volume 4
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};             // volume 5
constexpr Vector3 kBeforeTheBatRack{-5.7f, 2.5f, 8.0f};
// Only x and z matter: the height is dropped when the direction to a tiger is taken.
constexpr Vector3 kRitualTableCentre{1.85f, 0.0f, 1.1f};
// A tiger is hit from this far out from the ritual table.
constexpr float kTigerStandOff = 0.6f;
// Added along z only, so the player stands on the +z side of the baby.
constexpr float kBesideABaby = 0.45f;

constexpr double kPickSeconds = 0.5;
constexpr double kDoorSeconds = 0.6;
// Longer than the latest report at 8 s, so that the player is still seated when it comes.
constexpr double kSofaReportSeconds = 8.2;  // the seat reports 5 to 8 s after sitting
constexpr double kTigerScareSeconds = 2.6;
constexpr double kEndingSeconds = 27.6;
// A hit tiger counts as it is destroyed, 1.4 s after the hit.
constexpr double kTigerCountSeconds = 1.2;

}  // namespace

// {6, 2} is absent, since the counter sends no event. The order matters too, as the whole list is
// compared with the events sent.
const std::vector<std::pair<int, int>> LevelSixRoute::kMilestones = {
    {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
    {4, 0}, {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 3}, {7, 0},
};

// The events are cleared before the scene is loaded, so that those of an earlier test do not count
// and those sent during the load are kept. The scenes must be registered before one can be loaded.
LevelSixRoute::LevelSixRoute(World& world) : world(world), walker(world) {
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(6));
}

// The two volumes are entered by standing in them for a few frames. The crib comes before the
// stairs foot, and the bottle is last.
void LevelSixRoute::CalmTheGirl() {
  world.StepSeconds(5.1);  // the intro card
  walker.StandAt(kBesideTheCrib);
  world.Step(2);
  walker.StandAt(kStairsFoot);
  world.Step(2);
  TakeTheBottle();
}

// The fire closes the fridge, so the fridge is opened only after the fire has started. The
// extinguisher is inside and can be taken only then.
void LevelSixRoute::TheKitchenFire() {
  LeaveTheKitchen();
  OpenTheFridge();
  TakeTheExtinguisher();
  SprayTheOven();
}

void LevelSixRoute::TheGirlsScare() {
  WatchTv();
  walker.StandAt(kAtTheRevealedBottle);
  Use(Find("MilkBottle"));
  world.StepSeconds(1.6);
}

// The wand has to be in the hands before the floating girl is used. Her target is looked up again
// after the heal, because she has dropped to the ground floor, hence the floor height 0 in
// UseBabyFromBeside.
void LevelSixRoute::HealTheGirl() {
  walker.StandAt(kBeforeTheDresser);
  Use(Find("MagicWand"));  // step 11
  world.StepSeconds(kPickSeconds);
  walker.StandAt(kBeforeTheFloatingGirl);
  UseAt(WalkthroughPlayer::ColliderCentre(BabyTarget("BabyGirl")), BabyTarget("BabyGirl"));
  world.StepSeconds(2.0);  // healed and dropped: step 12; she lies on the floor
  UseBabyFromBeside("BabyGirl", 0.0f);
  walker.StandAt(kBesideTheCrib);
  Use(Find("Crib"));  // step 13, the ritual
  world.StepSeconds(kPickSeconds);
}

// The volume at the table comes first, then the tiger's scare at the door, which has to pass
// before the bat is fetched.
void LevelSixRoute::StopTheRitual() {
  walker.StandAt(kBesideTheRitualTable);  // volume 4: step 14
  world.Step(2);
  UseDoor(kCorridor, "GamingRoomDoor");  // the tiger behind the door
  world.StepSeconds(kTigerScareSeconds);
  walker.StandAt(kBeforeTheBatRack);
  Use(Find("BaseballBat"));  // step 15
  world.StepSeconds(kPickSeconds);
  HitTheRitualTigers(5);
}

void LevelSixRoute::TheFinalScene() {
  WatchTv();                  // step 17, the baby-room door shut
  walker.StandAt(kCorridor);  // volume 5: the final scene
  world.Step(2);
  Use(Find("BabyRoomDoor"));  // step 18, the final scare
  world.Step();
}

void LevelSixRoute::WaitForTheEnding() {
  world.StepSeconds(kEndingSeconds);
}

void LevelSixRoute::TakeTheBottle() {
  UseDoor(kBeforeTheKitchenDoor, "KitchenDoor");
  walker.StandAt(kAtTheWorktop);
  Use(Find("MilkBottle"));
  world.StepSeconds(kPickSeconds);
}

void LevelSixRoute::LeaveTheKitchen() {
  walker.StandAt(kInsideTheKitchenDoor);
  world.StepSeconds(2.0);  // the fire takes 1.75 s to start
}

void LevelSixRoute::OpenTheFridge() {
  walker.StandAt(kBeforeTheFridge);
  Use(Find("FridgeDoor"));
  world.StepSeconds(kDoorSeconds);
}

void LevelSixRoute::TakeTheExtinguisher() {
  walker.StandAt(kBeforeTheFridge);
  Use(Find("FireExtinguisher"));
  world.StepSeconds(kPickSeconds);
}

// Aims at a point on top of the oven instead of a collider's centre, so the hit may be any object
// at or below the one with OvenManaging. The step is not checked, which lets a route spray too
// early on purpose. The wait covers the 4.5 s that the spraying takes.
void LevelSixRoute::SprayTheOven() {
  walker.StandAt(kBeforeTheOven);
  walker.AimAt(kOvenTop);
  engine::GameObject* target = walker.Target();
  EXPECT_TRUE(target && target->GetComponentInParent<game::OvenManaging>());
  walker.Interact();
  world.StepSeconds(4.6);
}

// The player has to stand up again before the next stretch, so the button is tapped only after the
// seat has reported.
void LevelSixRoute::WatchTv() {
  walker.StandAt(kBeforeTheSofa);
  Use(Find("Sofa"));
  world.StepSeconds(kSofaReportSeconds);
  world.Tap("StandUP");
  world.StepSeconds(0.8);
}

// tigersHit lives in the route, so a later call goes on with the next name: a call with 2 hits
// tigers 0 and 1, a following call with 3 hits 2, 3 and 4.
void LevelSixRoute::HitTheRitualTigers(int count) {
  for (int i = 0; i < count; ++i, ++tigersHit) {
    const std::string name = "TigerMonster_L6_Ritual_" + std::to_string(tigersHit);
    engine::GameObject& tiger = Find(name.c_str());
    // The player stands on the far side of the tiger, seen from the table. For a tiger at {2.85,
    // 0, 1.1} the direction is {1, 0, 0} and the player stands at {3.45, 0, 1.1}. A tiger right at
    // the centre would have no direction to normalize.
    Vector3 out = tiger.transform().position() - kRitualTableCentre;
    out.y = 0.0f;
    walker.StandAt(tiger.transform().position() + glm::normalize(out) * kTigerStandOff);
    Use(tiger);
    world.StepSeconds(0.3);
  }
  // With the 0.3 s after the last hit this makes 1.5 s, just past the 1.4 s a tiger takes to
  // count.
  world.StepSeconds(kTigerCountSeconds);
}

// Valid only after WaitForTheEnding, since the main menu must be the active scene. The checks are
// EXPECTs, so one run reports all three.
void LevelSixRoute::ExpectLevelCompleted() {
  EXPECT_EQ(Milestones(), kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneSixManager::levelProgressPrefKey), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::kMainMenuScene);
}

int LevelSixRoute::Step() const {
  return game::SceneSixManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelSixRoute::Milestones() {
  return MilestonePairs(6);
}

engine::GameObject& LevelSixRoute::Find(const char* name) const {
  return FindShown(name);
}

engine::GameObject& LevelSixRoute::BabyTarget(const char* baby) const {
  return BabyDetection(baby);
}

// The floor height is passed in because the capsule's centre lies above the floor.
void LevelSixRoute::UseBabyFromBeside(const char* baby, float floor) {
  engine::GameObject& target = BabyTarget(baby);
  const Vector3 centre = WalkthroughPlayer::ColliderCentre(target);
  walker.StandAt({centre.x, floor, centre.z + kBesideABaby});
  UseAt(centre, target);
  world.StepSeconds(kPickSeconds);
}

// A wrong target fails the test but does not stop the route: the button is pressed anyway. AimAt
// sets the pitch without a limit, so the 80 degree check catches standing points almost right
// above or below the target.
void LevelSixRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  EXPECT_EQ(walker.Target(), &target) << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelSixRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

void LevelSixRoute::UseDoor(const Vector3& standAt, const char* door) {
  walker.StandAt(standAt);
  Use(Find(door));
  world.StepSeconds(kDoorSeconds);
}

}  // namespace test
