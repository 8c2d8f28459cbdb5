#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 3 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes.
class LevelThreeRoute {
 public:
  // The pairs of the "Milestones_03" events, in order: steps 5, 6 and the
  // counters send none.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelThreeRoute(World& world);

  void WaitThroughIntro();
  void EnterBabyRoomDoorway();  // step 1
  void TakeBearToy();
  void PutBearToyInCrib();   // step 2
  void WatchTv();            // step 3
  void WalkToCrib();         // step 4
  void WalkToKitchenDoor();  // step 5
  void AnswerPhone();        // step 6, raised to 7 by the message
  void TakeExtinguisher();
  void PutOutFire();        // step 7
  void OpenBabyRoomDoor();  // step 8, the jump scare
  void TakeBat();           // step 9
  // Kills the tiger with the bat, from a point on the floor beside it.
  void Kill(const char* monster, const engine::Vector3& floorPoint);
  // Tigers [first, last) of the ten of batches two and three, in route order.
  void KillTigers(int first, int last);
  void KillNineTigers();  // step 10
  void StopRitual();      // step 11
  void PlayOnComputer();  // step 12 and the level end

  int Step() const;
  static std::vector<std::pair<int, int>> Milestones();
  engine::GameObject& Find(const char* name) const;
  // Aims at the point, checks that the ray hits `target` (or a child of it)
  // and presses "Jump".
  void UseAt(const engine::Vector3& point, const engine::GameObject& target);
  void Use(const engine::GameObject& target);

  World& world;
  WalkthroughPlayer walker;
};

}  // namespace test
