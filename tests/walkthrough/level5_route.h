#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 5 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes.
class LevelFiveRoute {
 public:
  // The 13 milestone pairs of the level, in the order of their events: the
  // tiger counter sends none.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelFiveRoute(World& world);

  // The level in stretches, each ending at the step in its comment.
  void AnswerThePhone();   // intro and the phone: its 8.5 s message ends step 1
  void KitchenAmbush();    // the first try for the bottle: step 3
  void LeaveTheKitchen();  // light, bottle, door, volume 1: step 6
  void TakeTheBat();       // step 7
  // Tigers [first, last) of the five the route kills; the fifth ends step 7
  // and brings the babies back.
  void HuntTigers(int first, int last);
  void FeedTheGirl();    // the bottle again, the feeding: step 10
  void ChangeTheGirl();  // table, diaper, change: step 13, the girl in her crib
  void BackToTheBoy();   // the stairs foot and the TV spot: step 15
  void Finish();         // the gaming PC and the level end
  // The milestone events, the stored progress and the next level's scene.
  static void ExpectLevelCompleted();

  // Parts of the stretches, for the routes that leave the usual one.
  void TakeTheBottleAgain();   // the light and the bottle: step 5
  void WalkOutOfTheKitchen();  // the door and volume 1: step 6
  void WalkIntoVolumeOne();
  void PickUpTheBoy();  // from the TV spot
  // Kills the tiger with the bat, from a point on the floor beside it.
  void Kill(const char* monster, const engine::Vector3& floorPoint);

  int Step() const;
  static std::vector<std::pair<int, int>> Milestones();
  engine::GameObject& Find(const char* name) const;
  // A baby's detection capsule, which the hub's ray hits.
  engine::GameObject& BabyTarget(const char* baby) const;
  void UseBaby(const char* baby, const engine::Vector3& offset = engine::Vector3(0.0f));
  // Aims at the object, checks that the hub's ray hits it, and presses "Jump".
  void Use(const engine::GameObject& target);
  void UseAt(const engine::Vector3& point, const engine::GameObject& target);
  void UseDoor(const engine::Vector3& standAt, const char* door);

  World& world;
  WalkthroughPlayer walker;
};

}  // namespace test
