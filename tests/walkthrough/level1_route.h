#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"
#include "walkthrough/walkthrough_player.h"

namespace test {

// Level 1 on its real scene, played through the input layer: each action
// stands the player somewhere, aims at a prop and presses a button, then lets
// the time pass that the action takes. The step each one serves is noted.
class LevelOneRoute {
 public:
  // The 17 milestone pairs of the level, in the order of their events.
  static const std::vector<std::pair<int, int>> kMilestones;

  explicit LevelOneRoute(World& world);

  // The level in stretches, each ending at the step in its comment.
  void FeedTheBaby();      // intro, phone, bottle, feeding: step 4
  void ToChangingTable();  // step 5
  void ChangeAndPickUp();  // the first scare, back in the arms: step 9
  void FirstBedtime();     // crib, light, door: step 12
  void SecondScare();      // the PC's interruption, out of the gaming room: step 14
  void SecondBedtime();    // step 17
  void Finish();           // the PC again and the level end
  // The milestone events, the stored progress and the next level's scene.
  static void ExpectLevelCompleted();

  void WaitThroughIntro();  // the intro card and the first-run tutorial
  void AnswerPhone();       // step 1 and its message
  void TakeBottle();        // step 2
  // Feeds the baby in the high chair (step 3), picks it up, or offers it
  // whatever the hands hold.
  void UseBabyInChair();
  void LayBabyOnChangingTable();  // step 4
  void TakeDiaper();              // step 5, chaining step 6
  void PutDiaperBack();
  void PickUpBabyFromHall();  // step 7, chaining step 8
  void PutBabyInCrib();       // steps 9 and 14
  void PickUpBabyFromCrib();
  void SwitchBabyRoomLight();  // steps 10 and 15
  // Opens the baby-room door from the corridor, or closes it: steps 11 and 16.
  void UseBabyRoomDoor();
  // Sits at the gaming PC and waits out its delayed report: steps 12 and 17.
  void PlayOnComputer();
  void StandUpFromComputer();
  void WalkOutOfGamingRoom();  // step 13
  void PickUpBabyFromRug();
  void WaitForLevelEnd();

  int Step() const;
  // The (group, stone) of every "Milestones_01" event so far.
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
