/*
 * Runs level 3 as a list of steps whose actions move the task panel on and change the scene. Timed
 * parts, such as the phone message and the fire fighting, are routines that block the player,
 * wait, and then raise the step or report its pair. The last three steps have empty entries: a
 * tiger counter ends the first and starts the ritual, a second counter ends the next, and the
 * gaming PC ends the last. The baby, the bear toy and the spawn batches pass from one sequence to
 * the next, so their layer, parent and visibility matter between steps.
 */
#include "gameplay/levels/scene_three_manager.h"

#include <string>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/bear_toy_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/phone_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/light.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using engine::Vector3;

constexpr int kLevel = 3;
constexpr int kHittableLayer = 8;
constexpr int kOutOfReachLayer = 0;
// Counted from one, like levelStepCount: steps 10 and 11 are the first two empty entries at the
// end of FillSteps, and they have to move if an entry is added ahead of them.
constexpr int kTigerStep = 10;
constexpr int kRitualStep = 11;
constexpr int kCounterGroup = 3;
// Used both as panel line numbers and as child indices under the header of group 3, so the two
// orders must agree.
constexpr int kTigerLine = 1;
constexpr int kRitualLine = 2;

constexpr Vector3 kBearInOven{-4.15f, 0.4f, 10.2f};
constexpr Vector3 kBearInOvenRotation{-18.0f, 180.0f, 0.0f};
constexpr float kBearInOvenSeconds = 0.05f;
constexpr Vector3 kBabyBesideBed{-5.736f, 2.76f, 0.018f};
constexpr Vector3 kBabyBesideBedRotation{0.0f, 40.0f, 0.0f};
constexpr Vector3 kScareMonsterLocal{0.013f, -0.26f, 1.038f};
// The baby hangs at height 1.7 and is later laid at 1.02, which lowers it by 0.68.
constexpr Vector3 kRitualFloat{1.83f, 1.7f, 0.94f};
constexpr Vector3 kRitualTable{1.83f, 1.02f, 1.21f};
constexpr Vector3 kRitualTableRotation{-83.0f, 0.0f, 0.0f};
constexpr float kRitualLaySeconds = 0.25f;
// As the level's sound design has it: a factor, not a fraction.
constexpr float kRitualCryVolume = 75.0f;
constexpr float kRitualCryDelay = 0.1f;

constexpr const char* kTigerText = "- Defeat the tiger monsters";
constexpr const char* kRitualText = "- Stop the weird ritual...!";

using Batch = SceneThreeManager::Batch;

// Changes the listed objects alone; their children keep the layer they have.
void SetLayer(const Batch& batch, int layer) {
  for (const engine::Ref<engine::GameObject>& object : batch) {
    if (object) object->layer = layer;
  }
}

void SwitchHorror(engine::GameObject& object) {
  for (MonsterManaging* monster : object.GetComponentsInChildren<MonsterManaging>(true)) {
    monster->SwitchHorrorMode(true);
  }
}

void SwitchHorror(const Batch& batch) {
  for (const engine::Ref<engine::GameObject>& object : batch) {
    if (object) SwitchHorror(*object);
  }
}

// Multiplies the present intensity, so a change is undone by its inverse: the phone message halves
// the kitchen lights and the end of the fire doubles them, 0.5 x 2.0 = 1.0. Applying one factor
// twice would break that balance.
void ScaleLights(const std::vector<engine::Ref<engine::Light>>& lights, float factor) {
  for (const engine::Ref<engine::Light>& light : lights) {
    if (light) light->intensity *= factor;
  }
}

std::string Remaining(const char* text, int count) {
  return std::string(text) + " (" + std::to_string(count) + " remaining)";
}

}  // namespace

SceneThreeManager::SceneThreeManager() : LevelManager(kLevel) {
  FillSteps();
}

// A trailing true marks an action that raises the step itself, at once for the ringing phone or
// later from a routine for the message. The empty entries keep the numbering right for steps that
// are ended from elsewhere.
void SceneThreeManager::FillSteps() {
  steps = {
      {{0, 0}, [this] { panel.Activate(0, 0); }},
      {{0, 1},
       [this] {
         engine::AudioToolkit::Stop("BabyCry");
         panel.CloseGroup(0);
         panel.OpenGroup(1);
         engine::AudioToolkit::PlayOn("BabyLaugh", *babyController->headRigTR);
         babyController->ActivateAFaceExpression(FaceExpression::bigSmile);
       }},
      {{1, 0},
       [this] {
         panel.CloseGroup(1);
         panel.OpenGroup(2);
         engine::AudioToolkit::PlayAt("BabyCry", babyController->headRigTR->position());
         babyController->ActivateAFaceExpression(FaceExpression::crying);
         sofaScripto->GetOutOfSofa(PlayerController::instance->transform());
         RelocateBabyAndBearToy();
       }},
      {{2, 0},
       [this] {
         panel.Complete(2, 0);
         panel.Activate(2, 1);
         engine::AudioToolkit::Play("SuperNaturalSFX");
         LevelHints::Check(2, 0);
       }},
      // The phone step sends no event.
      {{2, 1},
       [this] {
         panel.Complete(2, 1);
         panel.Activate(2, 2);
         phoneScript->ControlPhoneRing(true);
         LevelHints::Check(2, 1);
         RaiseStep();
       },
       true},
      // The message routine raises the step 6.5 s later and sends no event.
      {{2, 2}, [this] { StartRoutine(PhoneMessageRoutine()); }, true},
      {{2, 3},
       [this] {
         panel.Complete(2, 3);
         panel.Activate(2, 4);
       }},
      {{2, 4},
       [this] {
         panel.CloseGroup(2);
         panel.OpenGroup(3);
         LevelHints::Check(2, 4);
       }},
      {{3, 0},
       [this] {
         panel.Complete(3, 0);
         panel.Activate(3, 1);
         SetLayer(batchTwoSpawn, kHittableLayer);
         SetLayer(batchThreeSpawn, kHittableLayer);
         LevelHints::Check(3, 0);
       }},
      // The two counters and the gaming PC end the last three steps.
      {},
      {},
      {},
  };
}

// The gaming room stays locked until TriggerSpecialEventFour opens it, and the spotlight stays off
// until StartRitualScene.
void SceneThreeManager::SetUpLevel() {
  babyController->ActivateAFaceExpression(FaceExpression::crying);
  gamingRoomDoor->isLocked = true;
  specialRitualSpotLight->SetActive(false);
  SetShown(batchOneSpawn, true);
}

// Does nothing when there is no player. The flag keeps no count, so one unblock ends the block
// whoever set it.
void SceneThreeManager::BlockPlayer(bool blocked) {
  if (PlayerController* player = PlayerController::instance.get()) player->blockPlayer = blocked;
}

// Runs at step 3 and prepares the fire: the bear toy goes to the oven and the kitchen is locked,
// so the player cannot get to it until PhoneMessageRoutine unlocks the door. The baby is put to
// bed first and moved beside it a second later.
void SceneThreeManager::RelocateBabyAndBearToy() {
  SwitchHorror(batchOneSpawn);

  engine::Transform& bear = levelBearToy->transform();
  bear.SetParent(nullptr);
  bear.SetPosition(kBearInOven);
  engine::tweens::Rotate(bear, kBearInOvenRotation, kBearInOvenSeconds);

  kitchenRoomLightsSwitcher->MultiplyLightByFactor(0.5f);
  kitchenDoor->CloseThedoor();
  kitchenDoor->isLocked = true;

  BabyBoyManager& baby = *babyController;
  babyBedScript->PutTheBabyInBed(baby);
  baby.DeclareBabyOnLittleBed(*babyBedScript);
  baby.ActivateAnAnimState("StayOnGround");
  StartRoutine(RelocateBabyAfterDelayRoutine());
}

engine::Routine SceneThreeManager::RelocateBabyAfterDelayRoutine() {
  co_await engine::WaitSeconds(1.0f);
  engine::Transform& baby = babyController->transform();
  baby.SetParent(nullptr);
  baby.SetPositionAndRotation(kBabyBesideBed, engine::Euler(kBabyBesideBedRotation));
}

// Step 6 stays current for the 6.5 s of the message and is raised before the fire scene is set.
// The player is free again at that point, while the text stays up for another 2.25 s, 8.75 s in
// all.
engine::Routine SceneThreeManager::PhoneMessageRoutine() {
  // Kept in a local so that the text hidden after the waits is the same one that was shown,
  // whatever happens to the index in between.
  const int message = phoneRecordIndex;
  panel.Complete(2, 2);
  phoneScript->PlayClip(recordedPhoneAudios.at(message));
  recordsTextsforUI.at(message)->SetActive(true);
  BlockPlayer(true);
  co_await engine::WaitSeconds(6.5f);

  panel.Activate(2, 3);
  RaiseStep();
  engine::AudioToolkit::PlayAt("BsFireAlarm", ovenScript->transform().position());
  engine::AudioToolkit::Stop("BabyCry");
  babyController->ActivateAFaceExpression(FaceExpression::sadFace);
  ScaleLights(kitchenLights, 0.5f);
  SetShown(batchTwoSpawn, true);
  SwitchHorror(batchTwoSpawn);
  ovenScript->ControlFireVFXState(true);
  ovenScript->OpenUpOvenDoor();
  kitchenDoor->isLocked = false;
  kitchenDoor->OpenTheDoor();
  // The toy must not be taken out of the burning oven; ExtinguishFireRoutine puts it back on the
  // hittable layer.
  levelBearToy->layer = kOutOfReachLayer;
  levelBearToy->GetComponent<BearToyManaging>()->ChangeToToastedMat();
  BlockPlayer(false);
  co_await engine::WaitSeconds(2.25f);

  recordsTextsforUI.at(message)->SetActive(false);
  ++phoneRecordIndex;
}

void SceneThreeManager::TriggerSpecialEventsThree() {
  if (specialEventsThreeTriggered) return;
  // Set before the routine starts, so another call while the spray is running does not start a
  // second one.
  specialEventsThreeTriggered = true;
  BlockPlayer(true);
  StartRoutine(ExtinguishFireRoutine());
}

// The player is blocked for 3 + 1 = 4 s, with the fire going out after 3. Reporting {2, 3} then
// makes the step for the bear toy current, and the rest prepares the tigers and moves the baby to
// the outside chair.
engine::Routine SceneThreeManager::ExtinguishFireRoutine() {
  fireExtinguisher->ControlIceThrowVFX(true);
  engine::AudioToolkit::Play("fireExtinguiiish");
  co_await engine::WaitSeconds(3.0f);
  ovenScript->ControlFireVFXState(false);
  co_await engine::WaitSeconds(1.0f);

  engine::AudioToolkit::Stop("BsFireAlarm");
  engine::AudioToolkit::Stop("fireExtinguiiish");
  ScaleLights(kitchenLights, 2.0f);
  levelBearToy->layer = kHittableLayer;
  BlockPlayer(false);
  ValidateMilestone(2, 3);
  babyRoomDoor->CloseThedoor();
  wallTagsCanvas->SetActive(true);
  fireExtinguisher->ControlIceThrowVFX(false);
  fireExtinguisher->DropTheExtingui();
  engine::AudioToolkit::PlayAt("BabyCry", babyController->headRigTR->position());
  SetShown(batchThreeSpawn, true);
  SwitchHorror(batchThreeSpawn);
  outOfHouseChair->PutDownTheBaby(*babyController);
  ovenScript->OnFireShutDown();
}

// Acts once, at the bear toy, and reports {2, 4}. The first entry of batchOneSpawn is the monster
// used for the scare, so that batch must not be empty.
void SceneThreeManager::TriggerSpecialEventFour() {
  if (specialEventFourDone) return;
  specialEventFourDone = true;
  BlockPlayer(true);
  levelBearToy->GetComponent<BearToyManaging>()->DropTheBearToy();
  engine::AudioToolkit::Stop("BabyCry");

  engine::GameObject& scare = *batchOneSpawn.at(0);
  scare.SetActive(true);
  for (MonsterManaging* monster : scare.GetComponentsInChildren<MonsterManaging>(true)) {
    monster->PickTheMonster(*InteractionManager::instance->scaryMonsterPos, true);
    monster->SwitchHorrorMode(true);
    // Comes after PickTheMonster, so this offset in front of the player is the one that stays.
    monster->transform().SetLocalPosition(kScareMonsterLocal);
  }
  engine::AudioToolkit::Play("scarySurprise");

  ValidateMilestone(2, 4);
  StartRoutine(EndSpecialEventFourRoutine());
  gamingRoomDoor->isLocked = false;
  SetLayer(batchThreeSpawn, kHittableLayer);
  SetLayer(batchTwoSpawn, kHittableLayer);
}

// The monster and the toy are destroyed only after 2.5 s, when the scare is over; the player stays
// blocked until then.
engine::Routine SceneThreeManager::EndSpecialEventFourRoutine() {
  co_await engine::WaitSeconds(2.5f);
  engine::Destroy(*batchOneSpawn.at(0));
  BlockPlayer(false);
  engine::Destroy(*levelBearToy);
  engine::AudioToolkit::Play("horrorAlert");
}

void SceneThreeManager::SetCounterLine(int line, const std::string& text) {
  engine::Transform& header = allGroups.at(kCounterGroup)->transform();
  if (line >= header.childCount()) return;
  if (auto* entry = header.GetChild(line).GetComponent<engine::Text>()) entry->text = text;
}

// Reports outside step 10 change neither the count nor the text. On the last one the plain text
// replaces "(0 remaining)", the ritual is set up, and RaiseStep makes step 11 current, from which
// UpdateLastMileStoneProgress takes over the counting.
void SceneThreeManager::UpdateSpecialMileStoneProgress() {
  if (levelStepCount != kTigerStep) return;
  --specialMilestoneRemaining;
  SetCounterLine(kTigerLine, Remaining(kTigerText, specialMilestoneRemaining));
  if (specialMilestoneRemaining != 0) return;
  SetCounterLine(kTigerLine, kTigerText);
  panel.Complete(kCounterGroup, kTigerLine);
  panel.Activate(kCounterGroup, kRitualLine);
  StartRitualScene();
  RaiseStep();
}

// Shows the fourth batch already hittable, as its defeats are counted from the step raised right
// after this call. The baby's object is activated before anything else is done to it, since it may
// have been switched off.
void SceneThreeManager::StartRitualScene() {
  for (const engine::Ref<engine::GameObject>& object : batchFourSpawn) {
    if (!object) continue;
    object->SetActive(true);
    object->layer = kHittableLayer;
    SwitchHorror(*object);
  }

  lastFireVFX->SetActive(true);
  BabyBoyManager& baby = *babyController;
  baby.gameObject().SetActive(true);
  // Off the outside chair, or out of the hands.
  baby.ReleaseFromHands();
  baby.transform().SetPositionAndRotation(kRitualFloat, engine::Euler(0.0f, 0.0f, 0.0f));
  baby.CheckAndWipeOutDeclarations();
  baby.ControlHorrorMode(true);
  baby.ActivateAFaceExpression(FaceExpression::horror);
  baby.ControlBabyInteractibility(false);
  baby.ActivateAnAnimState("theTPose");

  specialRitualSpotLight->SetActive(true);
  mainAreaLightSwitcher->MultiplyLightByFactor(0.5f);
  engine::AudioToolkit::Play("SuperNaturalSFX");
  ScaleLights(livingRoomLights, 0.15f);
  ChaosUpTheLevelFurnitures();
}

// Counts at step 11 alone. At zero it clears the ritual away; the main area factor of 2.0 answers
// the 0.5 from StartRitualScene, while the living room lights keep their 0.15.
void SceneThreeManager::UpdateLastMileStoneProgress() {
  if (levelStepCount != kRitualStep) return;
  --lastMilestoneRemaining;
  SetCounterLine(kRitualLine, Remaining(kRitualText, lastMilestoneRemaining));
  if (lastMilestoneRemaining != 0) return;
  panel.CloseGroup(kCounterGroup);
  panel.OpenGroup(4);

  lastFireVFX->SetActive(false);
  baseballBat->DropTheBaseBat();
  engine::AudioToolkit::Play("magicWand");
  specialRitualSpotLight->SetActive(false);
  LayTheRitualBaby();
  wallTagsCanvas->SetActive(false);
  mainAreaLightSwitcher->MultiplyLightByFactor(2.0f);
  RaiseStep();
}

void SceneThreeManager::LayTheRitualBaby() {
  BabyBoyManager& baby = *babyController;
  baby.ControlBabyInteractibility(true);
  // Turned off before the head is set to zero, so that a rig still following its target cannot
  // move the head again.
  baby.ControlRigTargetFollower(0.0f);
  engine::Transform& head = *baby.headRigTR;
  head.SetLocalPosition(Vector3(0.0f));
  head.SetLocalEulerAngles(Vector3(0.0f));
  baby.ActivateAnAnimState("LayOnBed");
  engine::tweens::Move(baby.transform(), kRitualTable, kRitualLaySeconds);
  engine::tweens::Rotate(baby.transform(), kRitualTableRotation, kRitualLaySeconds);
  baby.ControlBabyInteractibility(true);
  baby.ControlHorrorMode(false);
  baby.ActivateAFaceExpression(FaceExpression::crying);
  engine::AudioToolkit::PlayOn("BabyCry", head, kRitualCryVolume, kRitualCryDelay);
}

// Swaps the tidy furniture for the disordered set: one group is hidden and the other shown, and a
// level without the second set just loses the first.
void SceneThreeManager::ChaosUpTheLevelFurnitures() {
  SetShown(stuffToDeactivate, false);
  if (chaosedFurnitures) chaosedFurnitures->SetActive(true);
}

}  // namespace game
