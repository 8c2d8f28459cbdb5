/*
 * Plays level 1 from loading its scene to the arrival of the next one, as a script that tests call
 * in pieces. Small actions stand the player at a fixed point, use a prop and wait; larger
 * stretches chain them in the order the level expects. Every press on a prop goes through UseAt,
 * which checks the aim first. The step is read from the level's manager, not tracked here, and the
 * same action can have another effect depending on what the hands hold or how a door stands.
 */
#include "walkthrough/level1_route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "gameplay/levels/scene_one_manager.h"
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
constexpr Vector3 kAtTheWorktop{-1.2f, 0.0f, 9.5f};
constexpr Vector3 kBeforeTheHighChair{-2.873f, 0.0f, 9.2f};
constexpr Vector3 kBesideTheChangingTable{-4.0f, 0.0f, -1.2f};
constexpr Vector3 kBesideTheScareSpot{2.15f, 2.5f, 3.65f};
constexpr Vector3 kBesideTheCrib{-4.9f, 2.5f, 0.7f};
constexpr Vector3 kBeforeTheBabyRoomSwitch{-4.3f, 2.5f, 2.9f};
constexpr Vector3 kCorridor{-3.45f, 2.5f, 4.4f};
constexpr Vector3 kBeforeThePc{-2.6f, 2.5f, 8.15f};
// The second scare puts the baby at the same x and at z 2.45, so this point is 0.55 short of it.
constexpr Vector3 kOnTheRug{-1.39f, 0.0f, 1.9f};

// On the changing table's top, clear of the diaper and its support.
constexpr Vector3 kChangingTableTop{-4.7f, 0.93f, -0.8f};
// The upper part of the crying baby's capsule: seen from above, it is nearer.
constexpr Vector3 kUpperCap{0.0f, 0.2f, 0.0f};

constexpr double kPickUpSeconds = 0.5;  // the 0.1 s pick-up and its 0.25 s tween
constexpr double kDoorSeconds = 0.6;
// Just past the latest report; with less than 8 s the outcome would depend on the delay of that
// run.
constexpr double kPcReportSeconds = 8.2;  // the seat's report comes 5 to 8 s after sitting

}  // namespace

// Compared element by element with the recorded events, so the order counts: {2, 2} is expected
// before {2, 1}, and sorting this list would break the check.
const std::vector<std::pair<int, int>> LevelOneRoute::kMilestones = {
    {0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 2}, {2, 1}, {2, 4}, {2, 3}, {3, 0},
    {3, 1}, {3, 2}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {6, 2}, {7, 0},
};

LevelOneRoute::LevelOneRoute(World& world) : world(world), walker(world) {
  // Cleared before the load, so that events of an earlier route drop out while those sent from
  // this load on are kept.
  engine::EngineAnalytics::Clear();
  game::RegisterScenes();
  world.engine().LoadSceneNow(game::LevelScene(1));
}

void LevelOneRoute::FeedTheBaby() {
  WaitThroughIntro();
  AnswerPhone();
  TakeBottle();
  UseBabyInChair();
}

void LevelOneRoute::ToChangingTable() {
  // FeedTheBaby used this same call to feed; with the feeding done, it picks the baby up.
  UseBabyInChair();
  LayBabyOnChangingTable();
}

void LevelOneRoute::ChangeAndPickUp() {
  TakeDiaper();
  // The baby can be taken only with empty hands.
  PutDiaperBack();
  PickUpBabyFromHall();
}

void LevelOneRoute::FirstBedtime() {
  PutBabyInCrib();
  SwitchBabyRoomLight();
  // Each use toggles the door, so the first opens it and the second closes it again.
  UseBabyRoomDoor();
  UseBabyRoomDoor();
}

void LevelOneRoute::SecondScare() {
  PlayOnComputer();
  WalkOutOfGamingRoom();
}

void LevelOneRoute::SecondBedtime() {
  PickUpBabyFromRug();
  PutBabyInCrib();
  SwitchBabyRoomLight();
  // The second scare left the baby-room door open.
  UseBabyRoomDoor();
}

void LevelOneRoute::Finish() {
  PlayOnComputer();
  WaitForLevelEnd();
}

// For use after Finish(): level 2's scene is active by then, so the checks rest on the event log,
// the stored progress and the scene index, not on level 1's manager.
void LevelOneRoute::ExpectLevelCompleted() {
  EXPECT_EQ(Milestones(), kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneOneManager::levelProgressPrefKey), 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(2));
}

// Needs the manager's instance, which is set on its first frame, so let time pass after the
// constructor before calling this.
int LevelOneRoute::Step() const {
  return game::SceneOneManager::instance->levelStepCount;
}

std::vector<std::pair<int, int>> LevelOneRoute::Milestones() {
  return MilestonePairs(1);
}

engine::GameObject& LevelOneRoute::Find(const char* name) const {
  return FindShown(name);
}

engine::GameObject& LevelOneRoute::BabyTarget() const {
  return BabyDetection("BabyBoy");
}

void LevelOneRoute::UseBaby(const Vector3& offset) {
  engine::GameObject& target = BabyTarget();
  UseAt(WalkthroughPlayer::ColliderCentre(target) + offset, target);
  world.StepSeconds(kPickUpSeconds);
}

void LevelOneRoute::UseAt(const Vector3& point, const engine::GameObject& target) {
  walker.AimAt(point);
  // A missed aim is reported but does not stop the run: the button is pressed all the same, so
  // later failures may only follow from this one.
  EXPECT_EQ(walker.Target(), &target) << "aiming at " << target.name << " at step " << Step();
  EXPECT_LE(std::abs(walker.Pitch()), 80.0f);
  walker.Interact();
}

void LevelOneRoute::Use(const engine::GameObject& target) {
  UseAt(WalkthroughPlayer::ColliderCentre(target), target);
}

void LevelOneRoute::WaitThroughIntro() {
  // Just past the end of the first-run tutorial: at 11.9 s the intro test still sees the panel, at
  // 12.1 s the phone rings.
  world.StepSeconds(12.1);
}

void LevelOneRoute::AnswerPhone() {
  walker.StandAt(kByThePhone);
  Use(Find("Phone"));
  world.StepSeconds(9.1);
}

void LevelOneRoute::TakeBottle() {
  walker.StandAt(kAtTheWorktop);
  Use(Find("MilkBottle"));
  world.StepSeconds(0.3);
}

void LevelOneRoute::UseBabyInChair() {
  walker.StandAt(kBeforeTheHighChair);
  UseBaby();
}

void LevelOneRoute::LayBabyOnChangingTable() {
  walker.StandAt(kBesideTheChangingTable);
  UseAt(kChangingTableTop, Find("ChangingTable"));
  world.StepSeconds(0.2);
}

void LevelOneRoute::TakeDiaper() {
  walker.StandAt(kBesideTheChangingTable);
  Use(Find("Diaper"));
  world.StepSeconds(0.2);
}

void LevelOneRoute::PutDiaperBack() {
  walker.StandAt(kBesideTheChangingTable);
  Use(Find("DiaperSupport"));
  world.StepSeconds(0.3);
}

void LevelOneRoute::PickUpBabyFromHall() {
  walker.StandAt(kBesideTheScareSpot);
  UseBaby(kUpperCap);
}

void LevelOneRoute::PutBabyInCrib() {
  walker.StandAt(kBesideTheCrib);
  Use(Find("Crib"));
  world.StepSeconds(0.2);
}

void LevelOneRoute::PickUpBabyFromCrib() {
  walker.StandAt(kBesideTheCrib);
  UseBaby();
}

void LevelOneRoute::SwitchBabyRoomLight() {
  walker.StandAt(kBeforeTheBabyRoomSwitch);
  Use(Find("BabyRoomSwitch"));
}

void LevelOneRoute::UseBabyRoomDoor() {
  walker.StandAt(kCorridor);
  Use(Find("BabyRoomDoor"));
  world.StepSeconds(kDoorSeconds);
}

void LevelOneRoute::PlayOnComputer() {
  walker.StandAt(kBeforeThePc);
  Use(Find("GamingPC"));
  world.StepSeconds(kPcReportSeconds);
}

void LevelOneRoute::StandUpFromComputer() {
  world.Tap("StandUP");
  world.StepSeconds(0.8);
}

void LevelOneRoute::WalkOutOfGamingRoom() {
  walker.StandAt(kCorridor);
  // Being in the corridor is the whole action, so nothing is pressed; the frames let the level
  // react to the new position.
  world.Step(2);
}

void LevelOneRoute::PickUpBabyFromRug() {
  walker.StandAt(kOnTheRug);
  UseBaby(kUpperCap);
}

void LevelOneRoute::WaitForLevelEnd() {
  world.StepSeconds(5.1);
}

}  // namespace test
