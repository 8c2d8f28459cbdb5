/*
 * Runs level 2 from a table of steps, each a group and line of the panel with the effects of
 * completing it. Most effects move the panel on and prepare the props for the next step. The
 * special events enter from outside: one starts the snatch routine, which reports its own
 * milestone, one hides the diaper under the bed, and one plays the jump scare. The two routines
 * block the player or free him again around these scenes, so their waits and the shared block flag
 * belong together.
 */
#include "gameplay/levels/scene_two_manager.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/big_bed_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr int kLevel = 2;
constexpr float kScareRotationSeconds = 0.05f;

// Shows a monster object in its horror look.
MonsterManaging* ShowInHorror(engine::GameObject& object) {
  object.SetActive(true);
  // The object is shown even when it holds no monster component; the caller then gets null and has
  // to check for it, as the jump scare does.
  auto* monster = object.GetComponentInChildren<MonsterManaging>();
  if (monster) monster->SwitchHorrorMode(true);
  return monster;
}

// Does nothing without a player. While the flag is set, PlayerController neither walks nor looks
// around, so a call with true needs a later one with false.
void SetPlayerBlocked(bool blocked) {
  if (PlayerController* player = PlayerController::instance.get()) player->blockPlayer = blocked;
}

}  // namespace

SceneTwoManager::SceneTwoManager() : LevelManager(kLevel) {
  FillSteps();
}

// The lambdas read the scene references only when their step runs, so the table can be built in
// the constructor, before those references are set. Row order matters: trigger volumes compare
// step numbers counted from 1, so step 6 is {1, 2} and step 8 is {2, 0}. A row added in between
// shifts them.
void SceneTwoManager::FillSteps() {
  steps = {
      {{0, 0},
       [this] {
         panel.Complete(0, 0);
         panel.Activate(0, 1);
         StartFirstHorrorWave();
       }},
      {{0, 1},
       [this] {
         panel.Complete(0, 1);
         panel.Activate(0, 2);
         // Lifts the lock that StartFirstHorrorWave set during the step before.
         kitchenDoor->isLocked = false;
         SetShown(batchOneSpawn, false);
         BabyBoyManager& baby = *babyController;
         // The baby has been hidden since SetUpLevel. It is made active first, then the chair and
         // the baby are each told about the other.
         baby.gameObject().SetActive(true);
         babyChairScript->PutDownTheBaby(baby);
         baby.DeclareBabyOnChair(*babyChairScript);
         baby.isHungry = true;
         baby.ActivateAFaceExpression(FaceExpression::sadFace);
       }},
      {{0, 2},
       [this] {
         // With the group's last line done, the whole group closes and the next one opens, instead
         // of one more line being activated.
         panel.CloseGroup(0);
         panel.OpenGroup(1);
         changingRoomDoor->isLocked = false;
       }},
      {{1, 0},
       [this] {
         panel.Complete(1, 0);
         panel.Activate(1, 1);
       }},
      // Reported by the snatch routine.
      {{1, 1},
       [this] {
         panel.Complete(1, 1);
         panel.Activate(1, 2);
         LevelHints::Check(1, 1);
         // SetUpLevel put the bed on its in-use layer; it gets the default layer for the step
         // under the bed, and {1, 2} takes that back.
         bigBed->gameObject().layer = bigBed->defaultLayer;
       }},
      {{1, 2},
       [this] {
         panel.Complete(1, 2);
         panel.Activate(1, 3);
         bigBed->GetOutOfUnderBed();
         bigBed->gameObject().layer = bigBed->inUseLayer;
         LevelHints::Check(1, 2);
       }},
      {{1, 3},
       [this] {
         panel.CloseGroup(1);
         panel.OpenGroup(2);
         BabyBoyManager& baby = *babyController;
         baby.ActivateAFaceExpression(FaceExpression::bigSmile);
         engine::AudioToolkit::PlayOn("BabyLaugh", *baby.headRigTR);
       }},
      {{2, 0},
       [this] {
         panel.Complete(2, 0);
         panel.Activate(2, 1);
         babyController->ControlRigTargetFollower(0.0f);
       }},
      {{2, 1},
       [this] {
         panel.Complete(2, 1);
         panel.Activate(2, 2);
       }},
      {{2, 2},
       [this] {
         panel.CloseGroup(2);
         panel.OpenGroup(3);
       }},
      // The last line goes without turning green; the level end starts after the event.
      {{3, 0},
       [this] {
         panel.Hide(3, 0);
         // This row has the extra flag set and raises the step and sends the analytics itself,
         // before it starts the routine that ends the level.
         RaiseStep();
         SendMilestoneAnalytics(3, 0);
         StartRoutine(FinishLevelRoutine());
       },
       true},
  };
}

// Sets the state that later steps undo: the baby and batch one change over at {0, 1}, the bed's
// layer at {1, 1}.
void SceneTwoManager::SetUpLevel() {
  babyController->gameObject().SetActive(false);
  bigBed->gameObject().layer = bigBed->inUseLayer;
  SetShown(batchOneSpawn, true);
}

// The switch and the door report their pairs while step 1 is still current,
// so they complete nothing.
void SceneTwoManager::StartFirstHorrorWave() {
  for (const engine::Ref<engine::GameObject>& monster : batchTwoSpawn) {
    if (monster) ShowInHorror(*monster);
  }
  kitchenLights->SwitchLights();
  kitchenDoor->CloseThedoor();
  kitchenDoor->isLocked = true;
  engine::AudioToolkit::Play("SuperNaturalSFX");
}

void SceneTwoManager::TriggerLevelTwoSpecialTwo() {
  StartRoutine(SpecialTwoRoutine());
}

// Counted from the start: at 0 s the player is blocked, the diaper taken and {1, 1} reported; at 1
// s the door opens and the thief moves off; at 2 s the player is free; at 4 s the diaper gets its
// interact layer back.
engine::Routine SceneTwoManager::SpecialTwoRoutine() {
  SetPlayerBlocked(true);
  engine::AudioToolkit::Play("SuperNaturalSFX");
  thirdMonster->SetActive(true);
  MonsterManaging* thief = thirdMonster->GetComponent<MonsterManaging>();
  if (thief) thief->PlayerBothVFXs();
  ShowInHorror(*thirdMonster);
  DiaperManaging& diaper = *diaperScripto;
  // The diaper travels as a child of the thief until WrapUpSpecialTwo detaches it.
  diaper.transform().SetParent(&thirdMonster->transform(), true);
  // A diaper that the player dropped earlier is dynamic: under the bed it
  // would fall to the floor, below the only view that reaches it.
  if (diaper.diaperRigidbody) {
    diaper.diaperRigidbody->SetVelocity(engine::Vector3(0.0f));
    diaper.diaperRigidbody->SetKinematic(true);
  }
  diaper.gameObject().layer = diaper.afterPickUpLayer;
  ValidateMilestone(1, 1);
  co_await engine::WaitSeconds(1.0f);
  babyRoomDoor->isLocked = false;
  babyRoomDoor->OpenTheDoor();
  if (thief) thief->StartMovingSpecialMove("Special3th");
  co_await engine::WaitSeconds(1.0f);
  SetPlayerBlocked(false);
  co_await engine::WaitSeconds(2.0f);
  // Goes through the Ref again, not the reference taken at the start, because the object may be
  // gone after the waits.
  if (diaperScripto) diaperScripto->gameObject().layer = diaperScripto->interactLayer;
}

void SceneTwoManager::WrapUpSpecialTwo() {
  engine::Transform& diaper = diaperScripto->transform();
  // Detached before the thief is hidden, since a child would disappear with it. The position is
  // fixed, so it does not matter how far the thief got.
  diaper.SetParent(nullptr, true);
  diaper.SetPositionAndRotation(diaperUnderBedPosition, engine::IdentityRotation());
  thirdMonster->SetActive(false);
  ShowInHorror(*fourthMonster);
}

void SceneTwoManager::TriggerLevelTwoSpecialThree() {
  // The player can enter the volume again while the step is still current, so the flag keeps the
  // scare to one run.
  if (specialThreeDone) return;
  specialThreeDone = true;
  InteractionManager& hub = *InteractionManager::instance;
  if (MonsterManaging* monster = ShowInHorror(*fifthMonster)) {
    monster->PickTheMonster(*hub.scaryMonsterPos, true);
    // A local position counts from the parent, so it is set after the monster has been picked to
    // the hold position.
    monster->transform().SetLocalPosition(scareMonsterLocalPosition);
  }
  SetPlayerBlocked(true);
  engine::AudioToolkit::Play("scarySurprise");
  BabyBoyManager& baby = *babyController;
  // Without a parent the baby stays where it is put, whatever carried it before.
  baby.transform().SetParent(nullptr, true);
  baby.DropTheBaby();
  baby.transform().SetPosition(scareBabyPosition);
  engine::tweens::Rotate(baby.transform(), scareBabyRotation, kScareRotationSeconds);
  StartRoutine(ClearScareRoutine());
  baby.ActivateAnAnimState("StayOnGround");
  hub.DeclareDropingObjectEvent();
}

engine::Routine SceneTwoManager::ClearScareRoutine() {
  co_await engine::WaitSeconds(3.0f);
  if (InteractionManager* hub = InteractionManager::instance.get()) {
    engine::Transform& hold = *hub->scaryMonsterPos;
    // The hold position can be empty, for instance when the fifth object had no monster component.
    if (hold.childCount() > 0) engine::Destroy(hold.GetChild(0).gameObject());
  }
  // Stands outside the check, so the player is freed even when there is no hub or no monster to
  // remove.
  SetPlayerBlocked(false);
}

}  // namespace game
