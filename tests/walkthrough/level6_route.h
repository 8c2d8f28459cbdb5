#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 6 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes.
class LevelSixRoute {
 public:
  // The 16 milestone pairs of the level, in the order of their events.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelSixRoute(World& world);

  // The level in stretches, each ending at the step in its comment.
  void CalmTheGirl();       // intro, the crib, the stairs foot: step 3
  void TheKitchenFire();    // bottle, fire, fridge, extinguisher, the fire out: step 8
  void TheGirlsScare();     // sofa, the bottle again: step 10
  void HealTheGirl();       // wand, heal, crib: step 13
  void StopTheRitual();     // volume 4, door scare, bat, five tigers: step 16
  void TheFinalScene();     // sofa, volume 5, the baby-room door: step 18
  void WaitForTheEnding();  // the good-night screen and the main menu
  static void ExpectLevelCompleted();

  // Parts of the stretches, for the routes that leave the usual one.
  void TakeTheBottle();        // step 3
  void LeaveTheKitchen();      // volume 3: step 4
  void OpenTheFridge();        // step 5
  void TakeTheExtinguisher();  // step 6
  void SprayTheOven();         // step 7, 4.5 s later
  void WatchTv();              // the sofa, up again
  void HitTheRitualTigers(int count);

  int Step() const;
  static std::vector<std::pair<int, int>> Milestones();
  engine::GameObject& Find(const char* name) const;
  engine::GameObject& BabyTarget(const char* baby) const;
  // Stands beside the baby on its floor and uses it.
  void UseBabyFromBeside(const char* baby, float floor);
  void Use(const engine::GameObject& target);
  void UseAt(const engine::Vector3& point, const engine::GameObject& target);
  void UseDoor(const engine::Vector3& standAt, const char* door);

  World& world;
  WalkthroughPlayer walker;
  int tigersHit = 0;
};

}  // namespace test
