/*
 * Scripts level 4 as an ordered table of steps, each with the pair that completes it and the
 * effects that follow. The base runs an entry's effects when its pair is reported while that step
 * is current, so the effects prepare the next step: they move the panel on, unlock doors and place
 * the babies. Lights, locks, the TV video and the girl's interactibility are changed in one step
 * and changed back in a later one, so entries can't be reordered on their own. The tiger scare
 * runs outside the table and ends through a timed routine.
 */
#include "gameplay/levels/level_four_manager.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/camera.h"
#include "platform/media/video_player.h"

namespace game {
namespace {

constexpr int kLevel = 4;
constexpr float kBoyLeavesSeconds = 0.75f;
constexpr float kTigerScareSeconds = 2.5f;
// The step-3 cry is meant to carry through the house.
constexpr float kLoudCryVolume = 100.0f;
constexpr float kCryDelay = 0.25f;
constexpr engine::Vector3 kBoyInBathroom{0.53f, 2.52f, 1.4f};
constexpr engine::Vector3 kBoyInBathroomRotation{0.0f, 180.0f, 0.0f};
constexpr engine::Vector3 kBoyInSecondRoom{-0.64f, 2.8f, 7.6f};
constexpr engine::Vector3 kBoyInSecondRoomRotation{0.0f, 90.0f, 0.0f};
constexpr engine::Vector3 kTigerUnderScarePoint{0.0f, -0.275f, 1.0f};

}  // namespace

// The base uses the number for the registry slot, for names such as "Level_04" and
// "Milestones_04", and to take the boy as the main baby.
LevelFourManager::LevelFourManager() : LevelManager(kLevel) {
  FillSteps();
}

// Step 16 has no pair: the gaming PC ends the level there (TriggerLastSceneStep).
void LevelFourManager::FillSteps() {
  // An entry's position plus one is its step number: {0, 0} is step 1, {2, 3} is step 7 and {6, 0}
  // is step 15. Inserting an entry shifts the later numbers, and the final step 16 in the level's
  // differences must then shift too.
  steps = {
      {{0, 0},
       [this] {
         panel.Complete(0, 0);
         panel.Activate(0, 1);
       }},
      {{0, 1},
       [this] {
         panel.CloseGroup(0);
         panel.OpenGroup(1);
       }},
      {{1, 0},
       [this] {
         engine::AudioToolkit::PlayOn("BabyCry", boyBabyController->transform(), kLoudCryVolume,
                                      kCryDelay);
         panel.CloseGroup(1);
         panel.OpenGroup(2);
         // The `true` that ends this entry sets closesItself, so ValidateMilestone returns after
         // the effects. The raise and the analytics event must therefore be made here; without the
         // flag both would happen twice.
         RaiseStep();
         // The boy moves only after the delay, when the step has already been raised.
         Invoke(&LevelFourManager::MoveBoyToBathroom, kBoyLeavesSeconds);
         SendMilestoneAnalytics(1, 0);
       },
       true},
      {{2, 0},
       [this] {
         engine::AudioToolkit::Play("SuperNaturalSFX");
         panel.Complete(2, 0);
         panel.Activate(2, 1);
         LevelHints::Check(2, 0);
       }},
      {{2, 1},
       [this] {
         panel.Complete(2, 1);
         panel.Activate(2, 2);
         LevelHints::Check(2, 1);
       }},
      {{2, 2},
       [this] {
         // Ends the cry that step 3 started on the boy; both calls must use the same sound name.
         engine::AudioToolkit::Stop("BabyCry");
         panel.Complete(2, 2);
         panel.Activate(2, 3);
       }},
      {{2, 3},
       [this] {
         BabyBoyManager& boy = *boyBabyController;
         boy.ActivateAFaceExpression(FaceExpression::bigSmile);
         engine::AudioToolkit::PlayOn("BabyLaugh", *boy.headRigTR);
         StartGirlFeedMeEvent();
         panel.CloseGroup(2);
         panel.OpenGroup(3);
         // Follows the pause in MoveBoyToBathroom; MoveBoyToSecondRoom pauses the video again at
         // step 13.
         tvVideoPlayer->Play();
       }},
      {{3, 0},
       [this] {
         ShutKitchen();
         panel.Complete(3, 0);
         panel.Activate(3, 1);
       }},
      {{3, 1},
       [this] {
         panel.Complete(3, 1);
         panel.Activate(3, 2);
         // Releases the lock that ShutKitchen set one step earlier.
         kitchenDoor->isLocked = false;
         girlBabyController->ControlBabyInteractibility(true);
         // SetUpLevel made her hungry the first time; this is for the second bottle.
         girlBabyController->isHungry = true;
       }},
      {{3, 2},
       [this] {
         panel.CloseGroup(3);
         panel.OpenGroup(4);
         // Answers the factor 0.5 from StartGirlFeedMeEvent: 0.5 times 2 is 1, so the two factors
         // must stay reciprocal for the light to return to its level.
         mainAreaLightsSwitcher->MultiplyLightByFactor(2.0f);
         HideFeedMeSigns();
         girlBabyController->ActivateAFaceExpression(FaceExpression::bigSmile);
       }},
      {{4, 0},
       [this] {
         panel.Complete(4, 0);
         panel.Activate(4, 1);
         HideFeedMeSigns();
         girlBabyController->ControlRigTargetFollower(0.0f);
       }},
      {{4, 1},
       [this] {
         panel.Complete(4, 1);
         panel.Activate(4, 2);
       }},
      {{4, 2},
       [this] {
         panel.CloseGroup(4);
         panel.OpenGroup(5);
         MoveBoyToSecondRoom();
       }},
      {{5, 0},
       [this] {
         panel.CloseGroup(5);
         panel.OpenGroup(6);
         engine::AudioToolkit::Play("SuperNaturalSFX");
         LevelHints::Check(5, 0);
       }},
      {{6, 0},
       [this] {
         panel.CloseGroup(6);
         panel.OpenGroup(7);
         LevelHints::Check(6, 0);
         // Either baby completes the step, also before any door is opened
         // and the door scare has unlocked the gaming room.
         gamingRoomDoor->isLocked = false;
       }},
  };
}

void LevelFourManager::SetUpLevel() {
  BabyBoyManager& boy = *boyBabyController;
  sofaScript->PutBabyToWatchTV(boy);
  boy.DeclareBabyOnSofa(*sofaScript);
  BabyBoyManager& girl = *girlBabyController;
  babyChairScript->PutDownTheBaby(girl);
  girl.DeclareBabyOnChair(*babyChairScript);
  girl.isHungry = true;
  // The frame starts the intro right after; nothing of it shows before its first wait.
  tvVideoPlayer->Play();
}

void LevelFourManager::LiftBoy() {
  BabyBoyManager& boy = *boyBabyController;
  // He may be in the player's arms, or on his way there.
  boy.ReleaseFromHands();
  boy.ActivateAnAnimState("StayOnGround");
}

void LevelFourManager::MoveBoyToBathroom() {
  tvVideoPlayer->Pause();
  // The hint for (2, 0) sends the player to this room, so the door must not stay locked once the
  // boy is there.
  bathroomDoor->isLocked = false;
  LiftBoy();
  BabyBoyManager& boy = *boyBabyController;
  boy.transform().SetPositionAndRotation(kBoyInBathroom, engine::Euler(kBoyInBathroomRotation));
  boy.CheckAndWipeOutDeclarations();
  boy.ControlBabyInteractibility(true);
  boy.ActivateAFaceExpression(FaceExpression::crying);
}

void LevelFourManager::MoveBoyToSecondRoom() {
  tvVideoPlayer->Pause();
  // Unlocked at step 13, ahead of the (5, 0) hint that sends the player to the second bedroom.
  secondRoomDoor->isLocked = false;
  LiftBoy();
  BabyBoyManager& boy = *boyBabyController;
  boy.transform().SetPositionAndRotation(kBoyInSecondRoom, engine::Euler(kBoyInSecondRoomRotation));
  boy.ActivateAFaceExpression(FaceExpression::sadFace);
  boy.ControlBabyInteractibility(true);
}

void LevelFourManager::StartGirlFeedMeEvent() {
  BabyBoyManager& girl = *girlBabyController;
  // Old declarations are wiped before the girl is declared on the chair below, so that the wipe
  // can't take the new one with it.
  girl.CheckAndWipeOutDeclarations();
  girl.MakeTheBabyFart(false);
  girl.ActivateAFaceExpression(FaceExpression::Angry);
  babyChairScript->PutDownTheBaby(girl);
  girl.DeclareBabyOnChair(*babyChairScript);
  secondaryMilkBottle->gameObject().SetActive(true);
  mainAreaLightsSwitcher->MultiplyLightByFactor(0.5f);
  // She stays out of reach until ShutKitchen allows interaction again at step 8.
  girl.ControlBabyInteractibility(false);
  for (const engine::Ref<FeedMeMeshManaging>& sign : FeedMeshManagersList) {
    sign->ShowAndAnimateMesh();
  }
  engine::AudioToolkit::Play("HorrorAlert");
}

// The light and the door report their pairs while step 8 is still current:
// they complete nothing, and the player has to switch a light again.
void LevelFourManager::ShutKitchen() {
  kitchenLightsSwitcher->SwitchLights();
  kitchenDoor->CloseThedoor();
  kitchenDoor->isLocked = true;
  girlBabyController->ControlBabyInteractibility(true);
}

void LevelFourManager::HideFeedMeSigns() {
  for (const engine::Ref<FeedMeMeshManaging>& sign : FeedMeshManagersList) {
    sign->StopAndHideMeshes();
  }
}

void LevelFourManager::TriggerSpecialScaryEvtOne() {
  // Later calls must stop here: EndTigerScareRoutine destroys firstTigerSpawn, which the code
  // below uses. The flag is set at once, so a door opened during the scare doesn't start a second
  // one either.
  if (scaryEventOneDone) return;
  scaryEventOneDone = true;
  // The block is lifted only by EndTigerScareRoutine, so every path past this line has to reach
  // the StartRoutine call.
  PlayerController::instance->blockPlayer = true;
  firstTigerSpawn->SetActive(true);
  const auto& hub = *engine::Camera::main()->GetComponent<InteractionManager>();
  for (MonsterManaging* monster : firstTigerSpawn->GetComponentsInChildren<MonsterManaging>()) {
    monster->SwitchHorrorMode(true);
    monster->monsterHoldPosition = kTigerUnderScarePoint;
    monster->PickTheMonster(*hub.scaryMonsterPos, true);
  }
  engine::AudioToolkit::Play("scarySurprise");
  gamingRoomDoor->isLocked = false;
  StartRoutine(EndTigerScareRoutine());
}

engine::Routine LevelFourManager::EndTigerScareRoutine() {
  // The wait runs in game time, so a pause that sets the time scale to zero also prolongs the
  // player's block.
  co_await engine::WaitSeconds(kTigerScareSeconds);
  engine::Destroy(*firstTigerSpawn);
  PlayerController::instance->blockPlayer = false;
}

}  // namespace game
