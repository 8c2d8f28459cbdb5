/*
 * Runs level 5 as a table of fifteen steps whose effects move the objectives panel and start the
 * scripted scenes. A reported pair reaches the table through ValidateMilestone; the phone message,
 * the kitchen ambush and the tiger counter are separate methods that advance the same step number.
 * TakeBabiesAway at step 5 and ReturnBabiesHome at the end of step 7 belong together, since the
 * second puts back much of what the first removed. The kitchen door's lock is shared by several
 * steps and the ambush, so a change to one affects the others.
 */
#include "gameplay/levels/scene_five_manager.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/props/phone_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/math/color.h"
#include "platform/media/animator.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using engine::Vector3;

constexpr int kLevel = 5;
constexpr int kHittableLayer = 8;
constexpr int kTigerStep = 7;
constexpr int kTigerGroup = 2;
constexpr int kTigerLine = 1;
constexpr float kPhoneMessageSeconds = 8.5f;

// Position and rotation are relative to the bottle's parent, because the tweens that use them are
// the local ones.
constexpr Vector3 kBottleAfterAmbush{-0.66f, 1.14f, 10.17f};
constexpr Vector3 kBottleRotation{-90.0f, 0.0f, 0.0f};
constexpr float kBottleMoveSeconds = 0.05f;
// The two spots differ by one unit on each axis, so the babies are not left at the same point.
constexpr Vector3 kGirlFarAway{30.0f, 30.0f, 30.0f};
constexpr Vector3 kBoyFarAway{31.0f, 31.0f, 31.0f};
constexpr float kGirlTurnSeconds = 0.05f;

constexpr const char* kTigerText = "- Find & Defeat the hidden Monster Tigers";

void SwitchHorror(engine::GameObject& object) {
  for (MonsterManaging* monster : object.GetComponentsInChildren<MonsterManaging>(true)) {
    monster->SwitchHorrorMode(true);
  }
}

// Switches the renderers alone, so the bottle's game object stays active and keeps its place in
// the scene while it is hidden.
void SetBottleShown(MilkBottleManaging& bottle, bool shown) {
  for (auto* renderer : bottle.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->SetEnabled(shown);
  }
}

// Off the chair, the sofa or the player's arms, and left standing somewhere far.
void SendAway(BabyBoyManager& baby, const Vector3& position) {
  baby.ReleaseFromHands();
  baby.ControlRigTargetFollower(0.0f);
  baby.ActivateAnAnimState("StayOnGround");
  baby.transform().SetPosition(position);
}

}  // namespace

// The table is built before the scene references are needed: the effects capture this and read the
// references when a step runs.
SceneFiveManager::SceneFiveManager() : LevelManager(kLevel) {
  FillSteps();
}

// Step 7 is the tiger counter and step 15 the gaming PC (TriggerLastSceneStep).
void SceneFiveManager::FillSteps() {
  steps = {
      // The message routine raises the step and sends the event when it ends.
      {{0, 0}, [this] { StartRoutine(PhoneCallRoutine()); }, true},
      {{1, 0},
       [this] {
         panel.Complete(1, 0);
         panel.Activate(1, 1);
       }},
      {{1, 1},
       [this] {
         panel.Complete(1, 1);
         panel.Activate(1, 2);
         LevelHints::Check(1, 1);
       }},
      {{1, 2},
       [this] {
         panel.Complete(1, 2);
         panel.Activate(1, 3);
         // Takes off the lock that the ambush put on at step 2.
         kitchenDoor->isLocked = false;
         LevelHints::Check(1, 2);
       }},
      {{1, 3},
       [this] {
         // The babies go before the panel moves on, and they stay away through steps 6 and 7 until
         // the tiger counter reaches zero.
         TakeBabiesAway();
         panel.CloseGroup(1);
         panel.OpenGroup(2);
       }},
      {{2, 0},
       [this] {
         panel.Complete(2, 0);
         panel.Activate(2, 1);
         WakeTheTigers();
         engine::AudioToolkit::Play("HorrorAlert");
         LevelHints::Check(2, 0);
       }},
      {},
      {{3, 0},
       [this] {
         panel.Complete(3, 0);
         panel.Activate(3, 1);
         girlBabyController->ControlBabyInteractibility(true);
         // No hint of its own: it hides the hint button while a video is ready.
         LevelHints::Check(2, 1);
       }},
      {{3, 1},
       [this] {
         panel.CloseGroup(3);
         panel.OpenGroup(4);
         girlBabyController->ActivateAFaceExpression(FaceExpression::bigSmile);
         ShowFeedMeSigns(false);
       }},
      {{4, 0},
       [this] {
         panel.Complete(4, 0);
         panel.Activate(4, 1);
       }},
      {{4, 1},
       [this] {
         panel.Complete(4, 1);
         panel.Activate(4, 2);
       }},
      {{4, 2},
       [this] {
         SendGirlToBed();
         panel.CloseGroup(4);
         panel.OpenGroup(5);
         girlBabyController->ActivateAFaceExpression(FaceExpression::bigSmile);
       }},
      {{5, 0},
       [this] {
         // The boy's earlier declarations are wiped before he is declared on the sofa again, as in
         // ReturnBabiesHome.
         BabyBoyManager& boy = *boyBabyController;
         boy.CheckAndWipeOutDeclarations();
         sofaScript->PutBabyToWatchTV(boy);
         boy.DeclareBabyOnSofa(*sofaScript);
         panel.CloseGroup(5);
         panel.OpenGroup(6);
         engine::AudioToolkit::Play("BabyCry");
       }},
      {{6, 0},
       [this] {
         BabyBoyManager& boy = *boyBabyController;
         engine::AudioToolkit::Stop("BabyCry");
         engine::AudioToolkit::PlayOn("BabyLaugh", *boy.headRigTR);
         boy.ActivateAFaceExpression(FaceExpression::normalSmile);
         panel.CloseGroup(6);
         panel.OpenGroup(7);
         boy.ControlBabyInteractibility(true);
       }},
      {},
  };
}

void SceneFiveManager::SetUpLevel() {
  BabyBoyManager& girl = *girlBabyController;
  babyChairScript->PutDownTheBaby(girl);
  girl.DeclareBabyOnChair(*babyChairScript);
  BabyBoyManager& boy = *boyBabyController;
  sofaScript->PutBabyToWatchTV(boy);
  boy.DeclareBabyOnSofa(*sofaScript);
  tvVideoPlayer->Play();
}

// Step 1 stays current for the 8.5 seconds of the message, because the raise comes after the wait.
// The player is blocked for the same time, so an added early exit must clear blockPlayer too.
engine::Routine SceneFiveManager::PhoneCallRoutine() {
  // The index is copied before the wait, so the caption hidden at the end is the one shown at the
  // start. The audio and caption lists both need an entry for it, since at() throws otherwise.
  const int message = phoneRecordIndex;
  PlayerController::instance->blockPlayer = true;
  phoneScript->PlayClip(recordedPhoneAudios.at(message));
  engine::GameObject& caption = *recordsTextsforUI.at(message);
  caption.SetActive(true);
  co_await engine::WaitSeconds(kPhoneMessageSeconds);

  PlayerController::instance->blockPlayer = false;
  panel.CompleteHeader(0);
  panel.OpenGroup(1);
  kitchenDoor->isLocked = false;
  caption.SetActive(false);
  ++phoneRecordIndex;
  RaiseStep();
  SendMilestoneAnalytics(0, 0);
}

// The ambush has no step check of its own and relies on being called at step 2. At another step
// ValidateMilestone would ignore the pair, yet the tigers would still appear and the kitchen door
// would still be locked.
void SceneFiveManager::TriggerSpecialStuffOne() {
  MilkBottleManaging& bottle = *milkBottleScript;
  SetBottleShown(bottle, false);
  engine::AudioToolkit::Play("horrorAlert");

  firstTigerSpawn->SetActive(true);
  for (MonsterManaging* monster : firstTigerSpawn->GetComponentsInChildren<MonsterManaging>(true)) {
    monster->SwitchHorrorMode(true);
    monster->PlayerBothVFXs();
  }
  // The switch reports its pair at step 2, where it completes nothing.
  kitchenLightSwitcher->SwitchLights();
  ValidateMilestone(1, 0);

  engine::Transform& body = bottle.transform();
  engine::tweens::LocalMove(body, kBottleAfterAmbush, kBottleMoveSeconds);
  engine::tweens::LocalRotate(body, kBottleRotation, kBottleMoveSeconds);
  SetBottleShown(bottle, true);
  kitchenDoor->CloseThedoor();
  // The lock holds until the pair (1, 2) completes step 4. The door is closed first, so it does
  // not end up locked while open.
  kitchenDoor->isLocked = true;
}

// ReturnBabiesHome undoes the hidden objects, the stopped TV, the canvas and the babies' places.
// The phone is not among them and stays inactive after this.
void SceneFiveManager::TakeBabiesAway() {
  engine::AudioToolkit::Play("SuperNaturalSFX");
  tvVideoPlayer->Stop();
  SetShown(allStuffToDeactivate, false);
  SendAway(*girlBabyController, kGirlFarAway);
  SendAway(*boyBabyController, kBoyFarAway);
  girlBabyController->isHungry = true;
  phoneScript->gameObject().SetActive(false);
  kitchenDoor->isLocked = false;
  kitchenDoor->OpenTheDoor();
  milkBottleScript->DropTheBottle();
  gamingRoomDoor->isLocked = false;
  weGotYourBabiesCanvas->SetActive(true);
}

// The first group was already switched to horror mode by the ambush, so here it gets just its
// layer, while the second group is switched as well. The layer is set on each listed object itself
// and not on its children.
void SceneFiveManager::WakeTheTigers() {
  firstTigerSpawn->SetActive(true);
  firstTigerSpawn->layer = kHittableLayer;
  for (const engine::Ref<engine::GameObject>& object : batchTwoSpawn) {
    if (!object) continue;
    object->SetActive(true);
    SwitchHorror(*object);
    object->layer = kHittableLayer;
  }
  for (DoorManaging* door :
       {babyRoomDoor.get(), bathroomDoor.get(), secondRoomDoor.get(), changingRoomDoor.get()}) {
    door->isLocked = false;
  }
}

// Replaces the line's whole text, so the caller passes the wording together with the number. A
// missing line or text is skipped without a log entry.
void SceneFiveManager::SetCounterText(const std::string& text) {
  engine::Transform& header = allGroups.at(kTigerGroup)->transform();
  if (kTigerLine >= header.childCount()) return;
  if (auto* line = header.GetChild(kTigerLine).GetComponent<engine::Text>()) line->text = text;
}

// Counts down from 5: the first defeat at step 7 shows "(4 remaining)", and the fifth reaches 0
// and closes the step. Defeats at other steps return before the count changes, so tigers beaten
// early do not shorten the hunt.
void SceneFiveManager::UpdateSpecialMileStoneProgress() {
  if (levelStepCount != kTigerStep) return;
  --specialMilestoneRemaining;
  SetCounterText(std::string(kTigerText) + " (" + std::to_string(specialMilestoneRemaining) +
                 " remaining)");
  if (specialMilestoneRemaining != 0) return;
  panel.Hide(kTigerGroup, 0);
  panel.Hide(kTigerGroup, kTigerLine);
  // The header is completed by hand because its text is replaced with the tiger wording;
  // CompleteHeader would append to the old text.
  engine::Text& header = *allGroups.at(kTigerGroup);
  if (auto* animator = header.GetComponent<engine::Animator>()) animator->SetEnabled(false);
  header.text = std::string(kTigerText) + " (Complete)";
  header.color = engine::Color::Green();
  panel.OpenGroup(3);
  // Step 7 has no pair that a prop could report, so the raise happens here. From then on the step
  // check at the top turns further calls away, and the count cannot go below zero.
  RaiseStep();
  ReturnBabiesHome();
}

// Each baby's old declarations are wiped before the new seat is declared. The rig follower goes
// back to 1, the counterpart of the 0 that SendAway set.
void SceneFiveManager::ReturnBabiesHome() {
  BabyBoyManager& girl = *girlBabyController;
  girl.CheckAndWipeOutDeclarations();
  babyChairScript->PutDownTheBaby(girl);
  girl.DeclareBabyOnChair(*babyChairScript);
  girl.ControlRigTargetFollower(1.0f);
  BabyBoyManager& boy = *boyBabyController;
  boy.CheckAndWipeOutDeclarations();
  sofaScript->PutBabyToWatchTV(boy);
  boy.DeclareBabyOnSofa(*sofaScript);
  boy.ControlRigTargetFollower(1.0f);

  weGotYourBabiesCanvas->SetActive(false);
  SetShown(allStuffToDeactivate, true);
  tvVideoPlayer->Play();
  girl.ActivateAFaceExpression(FaceExpression::Angry);
  babyChairScript->PutDownTheBaby(girl);
  sofaScript->PutBabyToWatchTV(boy);
  // The signs stay up until the pair (3, 1) completes step 9, whose effects hide them.
  ShowFeedMeSigns(true);
  baseballBatScript->DropTheBaseBat();
  engine::AudioToolkit::Play("SuperNaturalSFX");
}

void SceneFiveManager::SendGirlToBed() {
  BabyBoyManager& girl = *girlBabyController;
  diaperScript->DropTheDiaper();
  engine::AudioToolkit::Play("SuperNaturalSFX");
  girl.MakeTheBabyFart(false);
  // The girl is reset to the world origin and turned to zero rotation before the bed script places
  // her.
  girl.transform().SetPosition(Vector3(0.0f));
  engine::tweens::Rotate(girl.transform(), Vector3(0.0f), kGirlTurnSeconds);
  for (const engine::Ref<engine::ParticleSystem>& effect : disappearVFXs) {
    // Unset list entries are skipped, so the list may have gaps.
    if (!effect) continue;
    effect->gameObject().SetActive(true);
    effect->Play();
  }
  thirdTigerSpawn->SetActive(true);
  babyBedScript->PutTheBabyInBed(girl);
  // Ends the interaction that step 8 switched on for the girl.
  girl.ControlBabyInteractibility(false);
}

void SceneFiveManager::ShowFeedMeSigns(bool shown) {
  for (const engine::Ref<FeedMeMeshManaging>& sign : FeedMeshManagersList) {
    shown ? sign->ShowAndAnimateMesh() : sign->StopAndHideMeshes();
  }
}

}  // namespace game
