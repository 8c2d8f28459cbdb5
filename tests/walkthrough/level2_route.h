#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 2 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes. The step each one serves is noted.
class LevelTwoRoute {
 public:
  // The 11 milestone pairs of the level, in the order of their events.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelTwoRoute(World& world);

  // The level in stretches, each ending at the step in its comment.
  void FeedTheBaby();      // intro, bottle, kitchen light, feeding: step 4
  void ToChangingTable();  // step 5
  void DiaperHunt();       // the snatch, the baby-room doorway, under the bed: step 7
  void ChangeAndCarry();   // the change, the jump scare, the baby back in the arms: step 8
  void Bedtime();          // crib, light, door: step 11
  void Evening();          // the sofa and the level end
  // The milestone events, the stored progress and the next level's scene.
  static void ExpectLevelCompleted();

  void WaitThroughIntro();
  void TakeBottle();          // step 1
  void SwitchKitchenLight();  // step 2
  void UseBabyInChair();      // feeds it (step 3) or picks it up
  void OpenKitchenDoor();
  void OpenChangingRoomDoor();
  void LayBabyOnChangingTable();  // step 4
  void TryToTakeDiaper();         // the refused pick: step 5
  void WaitOutSnatch();
  void EnterBabyRoomDoorway();  // volume 2
  void LookUnderBigBed();
  void TakeDiaperFromUnderBed();  // step 6
  void UseBabyOnChangingTable();  // changes it (step 7) or picks it up
  void WalkIntoMainArea();        // volume 3, the jump scare
  void PickUpBabyFromFloor();
  void PutBabyInCrib();        // step 8
  void SwitchBabyRoomLight();  // step 9
  void CloseBabyRoomDoor();    // step 10
  void WatchTvOnSofa();        // step 11
  void WaitForLevelEnd();

  int Step() const;
  // The (group, stone) of every "Milestones_02" event so far.
  static std::vector<std::pair<int, int>> Milestones();
  engine::GameObject& Find(const char* name) const;
  // The baby's detection capsule, which the hub's ray hits.
  engine::GameObject& BabyTarget() const;
  void UseBaby(const engine::Vector3& offset = engine::Vector3(0.0f));
  // Aims at the object, checks that the hub's ray hits it, and presses "Jump".
  void Use(const engine::GameObject& target);
  void UseAt(const engine::Vector3& point, const engine::GameObject& target);

  World& world;
  WalkthroughPlayer walker;
};

}  // namespace test
