#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 4 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes.
class LevelFourRoute {
 public:
  // The 15 milestone pairs of the level, in the order of their events.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelFourRoute(World& world);

  // The level in stretches, each ending at the step in its comment.
  void FeedAndChangeTheGirl();  // intro, bottle, feeding, changing table: step 4
  void FetchTheBoy();           // upstairs, bathroom, pick-up, sofa: step 8
  void FeedTheGirlAgain();      // the shut kitchen and the second bottle: step 11
  void Bedtime();               // crib, light, door: step 14
  void TheSecondRoom();         // the hall, the door scare, the boy: step 16
  void Finish();                // the gaming PC and the level end
  // The milestone events, the stored progress and the next level's scene.
  static void ExpectLevelCompleted();

  // Parts of the stretches, for the routes that leave the usual one.
  void FeedTheGirl();                             // steps 1 and 2
  void LayBabyOnChangingTable(const char* baby);  // step 3
  void PickUpBabyFromChangingTable(const char* baby);
  void PickUpBoyFromTvSpot();
  void PutTheGirlInTheCrib();  // steps 11 and 12
  void PickUpTheGirlFromTheCrib();
  void UseBathroomDoor();
  void EnterTheHall();  // volume 3
  void PlayOnTheComputer();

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
