/*
 * Runs level 6 as a list of steps that the constructor fills. A reported (group, line) pair runs
 * the action of the step that awaits it, and the action moves the task panel on and changes the
 * scene. Longer sequences are routines that wait between their parts; the fire fighting and the
 * girl's scare block the player and report their own pair at the end. Props and monsters come in
 * through the overridden Trigger and Update methods. The babies, the bottle and the spawn batches
 * are shared, so later steps rely on the parent, layer and interactibility that earlier ones left.
 */
#include "gameplay/levels/scene_six_manager.h"

#include <string>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/magic_orb_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "gameplay/props/tlaja_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/math/color.h"
#include "platform/media/animator.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using engine::Vector3;

constexpr int kLevel = 6;
constexpr int kHittableLayer = 8;
constexpr int kOutOfReachLayer = 0;
// Step constants are compared with levelStepCount and count from one, while FillSteps holds a
// zero-based list: step 7 is the seventh entry, {3, 1}, and step 15 is the empty fifteenth one. An
// entry added or removed ahead of them shifts both numbers.
constexpr int kExtinguishStep = 7;
constexpr int kRitualStep = 15;
constexpr int kRitualGroup = 6;
// Zero-based child index under the group's header, so the header needs at least three children for
// the counter to show.
constexpr int kCounterLine = 2;

constexpr float kSnapSeconds = 0.05f;
constexpr Vector3 kBoyOnBench{-4.9f, 0.75f, 10.42f};
constexpr Vector3 kBoyOnBenchRotation{0.0f, 90.0f, 0.0f};
constexpr Vector3 kBottleReveal{-1.77f, 1.05f, 10.17f};
constexpr Vector3 kBottleRevealRotation{-90.0f, 0.0f, 0.0f};
constexpr Vector3 kGirlScare{-1.99f, 0.75f, 8.8f};
constexpr Vector3 kGirlScareRotation{0.0f, 23.0f, 0.0f};
constexpr float kGirlScareSeconds = 0.02f;
constexpr Vector3 kPlayerAtGirlScare{-1.8f, 0.82f, 9.2f};
constexpr Vector3 kPlayerAtGirlScareRotation{0.0f, -156.0f, 2.0f};
constexpr float kPlayerTurnSeconds = 0.25f;
constexpr Vector3 kGirlFreedRotation{0.0f, 180.0f, 0.0f};
constexpr float kGirlFreedSeconds = 0.2f;
constexpr float kOrbLifeSeconds = 2.0f;
constexpr Vector3 kRitualFloat{1.83f, 1.55f, 0.94f};
constexpr Vector3 kRitualTable{1.83f, 1.02f, 1.21f};
constexpr Vector3 kRitualTableRotation{-83.0f, 0.0f, 0.0f};
constexpr float kRitualLaySeconds = 0.25f;
constexpr Vector3 kScareMonsterLocal{-0.005f, -0.344f, 1.035f};
constexpr float kTigerScareSeconds = 2.5f;
constexpr Vector3 kFinalGirl{-3.94f, 3.29f, 0.31f};
constexpr Vector3 kFinalGirlRotation{0.0f, -21.9f, 0.0f};
constexpr Vector3 kFinalBoy{-3.18f, 3.36f, 1.0f};
constexpr Vector3 kFinalBoyRotation{0.0f, -45.0f, 0.0f};
constexpr Vector3 kPlayerAtFinalScare{-4.96f, 3.33f, 3.03f};
// A heading of -212.44 degrees is the same as 147.56, one full turn further on.
constexpr Vector3 kPlayerAtFinalScareRotation{1.67f, -212.44f, 1.1f};
constexpr float kFinalScareSeconds = 0.5f;

constexpr const char* kRitualText = "- Stop the ritual & save baby boy";

// Takes a plain function pointer, so a lambda passed here must have no captures, like the one in
// KitchenFireRoutine. An object without monsters is left as it is.
void ForEachMonster(engine::GameObject& object, void (*action)(MonsterManaging&)) {
  for (MonsterManaging* monster : object.GetComponentsInChildren<MonsterManaging>(true)) {
    action(*monster);
  }
}

void SwitchHorror(MonsterManaging& monster) {
  monster.SwitchHorrorMode(true);
}

// Does nothing when there is no player. It sets one flag and keeps no count, so a single unblock
// ends the block even if two sequences asked for it.
void BlockPlayer(bool blocked) {
  if (PlayerController* player = PlayerController::instance.get()) player->blockPlayer = blocked;
}

// The tweens go on after this returns, so code that needs the pose reached has to wait longer than
// the given seconds: SpecialEventFiveRoutine moves the girl in 0.02 s and waits 0.05 s.
void TweenPose(engine::Transform& target, const Vector3& position, const Vector3& rotation,
               float seconds) {
  engine::tweens::Move(target, position, seconds);
  engine::tweens::Rotate(target, rotation, seconds);
}

// A script that moves a baby takes it out of the player's arms first.
void LiftOut(BabyBoyManager& baby) {
  if (baby.IS_PICKED()) {
    baby.ReleaseFromHands();
  } else {
    // A baby that is not in the arms may still hang under a piece of furniture; without a parent,
    // the world pose given next is not carried along by it.
    baby.transform().SetParent(nullptr);
  }
}

// The signs go up when the girl is put on the high chair at step 2 and come down when the ritual
// starts at the end of step 12. Unset entries are skipped.
void SetFeedMeSigns(const std::vector<engine::Ref<FeedMeMeshManaging>>& signs, bool shown) {
  for (const engine::Ref<FeedMeMeshManaging>& sign : signs) {
    if (!sign) continue;
    if (shown) {
      sign->ShowAndAnimateMesh();
    } else {
      sign->StopAndHideMeshes();
    }
  }
}

// For a count of 4 the line reads "- Stop the ritual & save baby boy (4 remaining)".
std::string Remaining(int count) {
  return std::string(kRitualText) + " (" + std::to_string(count) + " remaining)";
}

}  // namespace

SceneSixManager::SceneSixManager() : LevelManager(kLevel) {
  FillSteps();
}

// An action opens or activates the panel line that the next entry waits for, so the order of the
// list and the panel calls have to change together. The trailing true marks an action that calls
// RaiseStep itself, which lets it run more code after the count has moved on.
void SceneSixManager::FillSteps() {
  steps = {
      {{0, 0},
       [this] {
         engine::AudioToolkit::Stop("BabyCry");
         panel.CloseGroup(0);
         panel.OpenGroup(1);
         engine::AudioToolkit::PlayOn("BabyLaugh", *girlBabyController->headRigTR);
       }},
      {{1, 0},
       [this] {
         PutGirlOnHighChair();
         panel.CloseGroup(1);
         panel.OpenGroup(2);
         kitchenDoor->isLocked = false;
       }},
      {{2, 0},
       [this] {
         panel.Complete(2, 0);
         panel.Activate(2, 1);
       }},
      {{2, 1},
       [this] {
         StartRoutine(KitchenFireRoutine());
         panel.Complete(2, 1);
         panel.Activate(2, 2);
         LevelHints::Check(2, 1);
       }},
      {{2, 2},
       [this] {
         panel.CloseGroup(2);
         panel.OpenGroup(3);
         LevelHints::Check(2, 2);
       }},
      {{3, 0},
       [this] {
         panel.Complete(3, 0);
         panel.Activate(3, 1);
       }},
      // Reported by the end of the extinguishing sequence.
      {{3, 1},
       [this] {
         panel.Complete(3, 1);
         panel.Activate(3, 2);
       }},
      {{3, 2},
       [this] {
         RevealMilkBottle();
         panel.CloseGroup(3);
         panel.OpenGroup(4);
         // The boy stays out of the player's reach from here until HealBabyBoy turns him back on.
         boyBabyController->ControlBabyInteractibility(false);
       }},
      // Reported by the end of the girl's scare.
      {{4, 0},
       [this] {
         panel.CloseGroup(4);
         panel.OpenGroup(5);
         LevelHints::Check(4, 0);
       }},
      {{5, 0},
       [this] {
         panel.Complete(5, 0);
         panel.Activate(5, 1);
         FreeTheGirl();
         LevelHints::Check(5, 0);
       }},
      {{5, 1},
       [this] {
         DestroyOrbAndDropGirl();
         panel.Complete(5, 1);
         panel.Activate(5, 2);
       }},
      // The ritual starts after the step's own event.
      {{5, 2},
       [this] {
         panel.CloseGroup(5);
         panel.OpenGroup(6);
         RaiseStep();
         SendMilestoneAnalytics(5, 2);
         StartRitual();
       },
       true},
      {{6, 0},
       [this] {
         engine::AudioToolkit::Stop("BabyCry");
         panel.Complete(6, 0);
         panel.Activate(6, 1);
         engine::AudioToolkit::Play("SuperNaturalSFX");
         gamingRoomDoor->isLocked = false;
       }},
      {{6, 1},
       [this] {
         // StartRitual left these objects on layer 0. They change layer as step 14 ends, just when
         // UpdateSpecialMileStoneProgress begins to count; a defeat reported before step 15 would
         // be dropped without lowering the counter.
         for (const engine::Ref<engine::GameObject>& object : secondBatchSpawn) {
           if (object) object->layer = kHittableLayer;
         }
         panel.Complete(6, 1);
         panel.Activate(6, 2);
       }},
      // The ritual counter ends step 15 without an event.
      {},
      {{6, 3},
       [this] {
         panel.CloseGroup(6);
         panel.OpenGroup(7);
         engine::AudioToolkit::PlayOn("BabyCry", *girlBabyController->headRigTR);
         babyRoomDoor->CloseThedoor();
       }},
      // The final scare comes after the step's own event.
      {{7, 0},
       [this] {
         SetShown(babyRoomRedLights, true);
         panel.Complete(7, 0);
         if (engine::Transform& header = allGroups.at(7)->transform(); header.childCount() > 1) {
           header.GetChild(1).gameObject().SetActive(true);
         }
         panel.CompleteHeader(7);
         panel.Complete(7, 1);
         RaiseStep();
         SendMilestoneAnalytics(7, 0);
         TriggerFinalScare();
       },
       true},
  };
}

// Putting a baby down and declaring it there go in pairs: the declaration is what
// CheckAndWipeOutDeclarations clears when a later step moves the baby away. The video plays until
// StartRitual stops it.
void SceneSixManager::SetUpLevel() {
  BabyBoyManager& girl = *girlBabyController;
  babyBedScript->PutTheBabyInBed(girl);
  girl.DeclareBabyOnLittleBed(*babyBedScript);
  girl.ActivateAFaceExpression(FaceExpression::bigSmile);
  BabyBoyManager& boy = *boyBabyController;
  sofaScript->PutBabyToWatchTV(boy);
  boy.DeclareBabyOnSofa(*sofaScript);
  tvVideoPlayer->Play();
}

void SceneSixManager::PutGirlOnHighChair() {
  engine::AudioToolkit::Play("SuperNaturalSFX");
  SetFeedMeSigns(FeedMeshManagersList, true);
  BabyBoyManager& girl = *girlBabyController;
  if (girl.IS_PICKED()) girl.ReleaseFromHands();
  // The old declarations go before the chair's is made; the other way round, the wipe would take
  // the new one as well.
  girl.CheckAndWipeOutDeclarations();
  babyChairScript->PutDownTheBaby(girl);
  girl.DeclareBabyOnChair(*babyChairScript);
  girl.ActivateAFaceExpression(FaceExpression::Angry);
  // Keeps her from being taken off the chair until FreeTheGirl turns this back on at step 10.
  girl.ControlBabyInteractibility(false);
  babyRoomDoor->CloseThedoor();
}

// Reverses the hiding done in KitchenFireRoutine by turning the renderer and the box collider on
// again. The body stays kinematic, so the bottle rests where it is put. That routine also cleared
// the bottle's parent, which makes the local coordinates used here equal to world coordinates.
void SceneSixManager::RevealMilkBottle() {
  engine::AudioToolkit::Play("HorrorAlert");
  MilkBottleManaging& bottle = *milkBottleScript;
  if (auto* mesh = bottle.GetComponentInChildren<engine::MeshRenderer>(true)) {
    mesh->SetEnabled(true);
  }
  if (auto* box = bottle.GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  engine::tweens::LocalMove(bottle.transform(), kBottleReveal, kSnapSeconds);
  engine::tweens::LocalRotate(bottle.transform(), kBottleRevealRotation, kSnapSeconds);
  bottle.gameObject().layer = kHittableLayer;
}

// Runs at step 10. The ties to the furniture are cut first and she is made interactable last, so
// the player takes a girl who no longer belongs to the chair.
void SceneSixManager::FreeTheGirl() {
  BabyBoyManager& girl = *girlBabyController;
  girl.CheckAndWipeOutDeclarations();
  girl.transform().SetParent(nullptr);
  engine::tweens::Rotate(girl.transform(), kGirlFreedRotation, kGirlFreedSeconds);
  girl.ControlBabyInteractibility(true);
}

void SceneSixManager::DestroyOrbAndDropGirl() {
  BabyBoyManager& girl = *girlBabyController;
  engine::AudioToolkit::PlayOn("BabyLaugh", *girl.headRigTR);
  // The orb stays for two more seconds, but the drop event below empties the hands at once, so
  // they no longer hold it when it is destroyed.
  Invoke(&SceneSixManager::DestroyTheOrb, kOrbLifeSeconds);
  if (InteractionManager* hub = InteractionManager::instance.get()) {
    hub->DeclareDropingObjectEvent();
  }
  // The heal's own drop 1.5 s later would take her out of the arms or the
  // crib she has been put in meanwhile; this drop replaces it.
  girl.CancelInvoke(&BabyBoyManager::DropTheBaby);
  girl.DropTheBaby();
}

// Two seconds pass between the Invoke and this call, hence the check that the orb still exists.
void SceneSixManager::DestroyTheOrb() {
  if (magicOrbScript) engine::Destroy(magicOrbScript->gameObject());
}

// Changes the whole scene in one call, with step 12 already raised. The girl's cry goes on until
// the {6, 0} action stops it, and the boy keeps the horror look until HealBabyBoy takes it back.
void SceneSixManager::StartRitual() {
  tvVideoPlayer->Stop();
  engine::AudioToolkit::PlayOn("BabyCry", *girlBabyController->headRigTR);
  SetLivingRoomLightIntensity(0.1f);
  SetShown(kitchenTableChairs, false);
  ritualFireVFX->gameObject().SetActive(true);
  ritualFireVFX->Play();

  BabyBoyManager& boy = *boyBabyController;
  // He has to be free of arms and furniture before the tween starts, or a parent could pull him
  // away from the ritual spot.
  LiftOut(boy);
  TweenPose(boy.transform(), kRitualFloat, Vector3(0.0f), kSnapSeconds);
  boy.CheckAndWipeOutDeclarations();
  boy.ControlHorrorMode(true);
  boy.ControlRigTargetFollower(1.0f);
  boy.ActivateAnAnimState("theTPose");
  boy.ActivateAFaceExpression(FaceExpression::horror);

  for (const engine::Ref<engine::GameObject>& object : secondBatchSpawn) {
    if (!object) continue;
    object->SetActive(true);
    ForEachMonster(*object, SwitchHorror);
    // Visible from now on, but moved to the hittable layer only by the {6, 1} action.
    object->layer = kOutOfReachLayer;
  }
  SetFeedMeSigns(FeedMeshManagersList, false);
}

// Sets an absolute value, so calls do not build on each other: 0.65 once the fire alarm rings,
// then 0.1 for the ritual, whatever the lights had before.
void SceneSixManager::SetLivingRoomLightIntensity(float intensity) {
  for (const engine::Ref<engine::Light>& light : livingRoomLights) {
    if (light) light->intensity = intensity;
  }
}

// A header that is too short, or a line without a Text component, leaves the panel unchanged.
void SceneSixManager::SetCounterText(const std::string& text) {
  engine::Transform& header = allGroups.at(kRitualGroup)->transform();
  if (kCounterLine >= header.childCount()) return;
  if (auto* line = header.GetChild(kCounterLine).GetComponent<engine::Text>()) line->text = text;
}

// With the starting value of 5, the first defeat writes "(4 remaining)" and the fifth brings the
// count to 0, whose text is replaced at once by "(Complete)". RaiseStep then moves the level to
// step 16, so further calls stop at the step check and the ending runs once.
void SceneSixManager::UpdateSpecialMileStoneProgress() {
  if (levelStepCount != kRitualStep) return;
  --specialMilestoneRemaining;
  SetCounterText(Remaining(specialMilestoneRemaining));
  if (specialMilestoneRemaining != 0) return;
  engine::Transform& line = allGroups.at(kRitualGroup)->transform().GetChild(kCounterLine);
  // Switched off before the line turns green, so that a running animation cannot write over the
  // colour.
  if (auto* animator = line.GetComponent<engine::Animator>()) animator->SetEnabled(false);
  SetCounterText(std::string(kRitualText) + " (Complete)");
  if (auto* text = line.GetComponent<engine::Text>()) text->color = engine::Color::Green();
  panel.Activate(kRitualGroup, 3);
  // Raised before the healing makes the boy interactable again, so that step 16, which awaits {6,
  // 3}, is current by the time he can be handled.
  RaiseStep();
  HealBabyBoy();
}

// Takes back what StartRitual did to the boy: horror mode, pose and face. The living room lights
// and the hidden chairs are not restored here.
void SceneSixManager::HealBabyBoy() {
  ritualFireVFX->Stop();
  baseballBatScript->DropTheBaseBat();
  BabyBoyManager& boy = *boyBabyController;
  boy.ControlHorrorMode(false);
  boy.ActivateAnAnimState("LayOnBed");
  boy.PlayHealingParticles();
  engine::AudioToolkit::Play("magicWand");
  TweenPose(boy.transform(), kRitualTable, kRitualTableRotation, kRitualLaySeconds);
  boy.ControlBabyInteractibility(true);
  boy.ActivateAFaceExpression(FaceExpression::normalSmile);
  engine::AudioToolkit::PlayOn("BabyLaugh", *boy.headRigTR);
}

// Works in three parts: the fog and the fridge door, then after 0.75 s the tiger, the burning oven
// and the boy on the bench, and 1 s later the alarm. It does not block the player, so the boy or
// the bottle may be in the hands when the middle part runs, and both cases are dealt with there.
engine::Routine SceneSixManager::KitchenFireRoutine() {
  levelFOGVFX->gameObject().SetActive(true);
  levelFOGVFX->Play();
  engine::AudioToolkit::Play("SuperNaturalSFX");
  bigTlajaScript->CloseTheFrigo();
  co_await engine::WaitSeconds(0.75f);

  PlayerController::instance->transform().Rotate(Vector3(0.0f, 180.0f, 0.0f));
  firstTigerSpawn->SetActive(true);
  ForEachMonster(*firstTigerSpawn, [](MonsterManaging& monster) { monster.PlayerBothVFXs(); });

  // The bottle vanishes until step 8; kinematic, so that it does not fall
  // through the floor with its collider off.
  MilkBottleManaging& bottle = *milkBottleScript;
  bottle.transform().SetParent(nullptr);
  if (auto* mesh = bottle.GetComponentInChildren<engine::MeshRenderer>(true)) {
    mesh->SetEnabled(false);
  }
  if (auto* box = bottle.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* body = bottle.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  // The hands are emptied only when they held the bottle.
  if (InteractionManager* hub = InteractionManager::instance.get();
      hub && hub->heldObject.get() == &bottle.gameObject()) {
    hub->DeclareDropingObjectEvent();
  }

  ovenScript->OpenUpOvenDoor();
  ovenScript->ControlFireVFXState(true);

  BabyBoyManager& boy = *boyBabyController;
  if (boy.IS_PICKED()) boy.ReleaseFromHands();
  boy.CheckAndWipeOutDeclarations();
  TweenPose(boy.transform(), kBoyOnBench, kBoyOnBenchRotation, kSnapSeconds);
  boy.ActivateAFaceExpression(FaceExpression::bigSmile);
  boy.ControlRigTargetFollower(0.0f);
  boy.ActivateAnAnimState("StayOnGround");
  boy.ControlBabyInteractibility(false);

  kitchenLightsSwitcher->MultiplyLightByFactor(0.25f);
  co_await engine::WaitSeconds(1.0f);

  // Rings from the oven's position until ExtinguishFireRoutine stops the sound by the same name.
  engine::AudioToolkit::PlayAt("BsFireAlarm", ovenScript->transform().position());
  SetLivingRoomLightIntensity(0.65f);
}

void SceneSixManager::TriggerSpecialEventsThree() {
  // Only the step that awaits it: the fridge, and so the extinguisher, can
  // be reached from step 2, and a spent sequence could never report step 7.
  if (specialEventsThreeTriggered || levelStepCount != kExtinguishStep) return;
  // Set before the routine starts, so a second call during its 4.5 seconds finds the flag and
  // returns.
  specialEventsThreeTriggered = true;
  BlockPlayer(true);
  StartRoutine(ExtinguishFireRoutine());
}

// The player stands blocked for 3 + 1 + 0.25 + 0.25 = 4.5 s. The fire goes out at 3 s, the alarm
// stops at 4 s, and the spray ends and the extinguisher is dropped at 4.25 s.
engine::Routine SceneSixManager::ExtinguishFireRoutine() {
  fireExtinguisher->ControlIceThrowVFX(true);
  engine::AudioToolkit::Play("fireExtinguiiish");
  co_await engine::WaitSeconds(3.0f);
  ovenScript->ControlFireVFXState(false);
  co_await engine::WaitSeconds(1.0f);

  engine::AudioToolkit::Stop("BsFireAlarm");
  kitchenLightsSwitcher->MultiplyLightByFactor(3.0f);
  co_await engine::WaitSeconds(0.25f);

  engine::AudioToolkit::Stop("fireExtinguiiish");
  fireExtinguisher->ControlIceThrowVFX(false);
  fireExtinguisher->DropTheExtingui();
  co_await engine::WaitSeconds(0.25f);

  BlockPlayer(false);
  // Reports the pair that step 7 waits for. The boy becomes interactable after it, when step 8 and
  // its pair {3, 2} are already current.
  ValidateMilestone(3, 1);
  boyBabyController->ControlBabyInteractibility(true);
}

void SceneSixManager::TriggerSpecialEventsFive() {
  StartRoutine(SpecialEventFiveRoutine());
}

// Has to start at step 9, because it ends by reporting {4, 0}. The player is blocked for 0.05 +
// 1.5 = 1.55 s, long enough for the 0.25 s turn towards the girl to finish.
engine::Routine SceneSixManager::SpecialEventFiveRoutine() {
  BlockPlayer(true);
  kitchenLightsSwitcher->MultiplyLightByFactor(0.25f);
  BabyBoyManager& girl = *girlBabyController;
  girl.ActivateAnAnimState("theTPose");
  girl.CheckAndWipeOutDeclarations();
  TweenPose(girl.transform(), kGirlScare, kGirlScareRotation, kGirlScareSeconds);
  girl.ControlHorrorMode(true);
  specialKitchenLight->intensity = 1.0f;
  co_await engine::WaitSeconds(0.05f);

  engine::Transform& player = PlayerController::instance->transform();
  engine::tweens::Move(player, kPlayerAtGirlScare, kSnapSeconds);
  engine::tweens::Rotate(player, kPlayerAtGirlScareRotation, kPlayerTurnSeconds);
  engine::AudioToolkit::Play("scarySurprise");
  co_await engine::WaitSeconds(1.5f);

  // Reported before the orb is shown, so that step 10 is current when the player can reach for it.
  ValidateMilestone(4, 0);
  BlockPlayer(false);
  magicOrbScript->gameObject().SetActive(true);
  magicOrbScript->gameObject().layer = kHittableLayer;
  if (InteractionManager* hub = InteractionManager::instance.get()) {
    hub->DeclareDropingObjectEvent();
  }
}

void SceneSixManager::TriggerSurprisingMonsterOnOpen() {
  // A tiger that is unset or already destroyed ends the call before the player is blocked, because
  // the unblocking is left to the removal routine started below.
  if (surpriseMonsterTriggered || !firstTigerSpawn) return;
  surpriseMonsterTriggered = true;
  BlockPlayer(true);
  engine::GameObject& tiger = *firstTigerSpawn;
  tiger.SetActive(true);
  // A child is sized along with its parent, so scale 1 keeps the parent from shrinking or
  // stretching the tiger.
  if (engine::Transform* parent = tiger.transform().parent()) parent->SetLocalScale(Vector3(1.0f));
  engine::Transform& scarePoint =
      *engine::Camera::main()->GetComponent<InteractionManager>()->scaryMonsterPos;
  for (MonsterManaging* monster : tiger.GetComponentsInChildren<MonsterManaging>(true)) {
    monster->SwitchHorrorMode(true);
    monster->PickTheMonster(scarePoint, true);
    // Set after PickTheMonster, so this offset is the one that remains whatever position the pick
    // gave.
    monster->transform().SetLocalPosition(kScareMonsterLocal);
  }
  engine::AudioToolkit::Play("scarySurprise");
  StartRoutine(RemoveSurpriseMonsterRoutine());
}

// The tiger is checked again after the wait, and the player is unblocked whether or not it was
// still there.
engine::Routine SceneSixManager::RemoveSurpriseMonsterRoutine() {
  co_await engine::WaitSeconds(kTigerScareSeconds);
  if (firstTigerSpawn) engine::Destroy(*firstTigerSpawn);
  BlockPlayer(false);
}

// Gathers both babies from wherever the player left them. The first loop frees them from arms,
// furniture and declarations, and the tweens come last, when neither has a parent that could carry
// it off. A repeated call sends them to the same two poses.
void SceneSixManager::PrepareFinalChaos() {
  engine::AudioToolkit::Stop("BabyCry");
  babyRoomLightSwitcher->SwitchLights();
  BabyBoyManager& boy = *boyBabyController;
  BabyBoyManager& girl = *girlBabyController;
  for (BabyBoyManager* baby : {&boy, &girl}) {
    LiftOut(*baby);
    baby->CheckAndWipeOutDeclarations();
  }
  for (BabyBoyManager* baby : {&boy, &girl}) {
    baby->ControlBabyInteractibility(false);
    baby->ActivateAnAnimState("theTPose");
    baby->ControlHorrorMode(true);
  }
  TweenPose(girl.transform(), kFinalGirl, kFinalGirlRotation, kSnapSeconds);
  TweenPose(boy.transform(), kFinalBoy, kFinalBoyRotation, kSnapSeconds);
  for (const engine::Ref<engine::GameObject>& object : thirdBatchSpawn) {
    if (!object) continue;
    object->SetActive(true);
    ForEachMonster(*object, SwitchHorror);
  }
}

// Called last in the {7, 0} action, after the step is raised and its event sent, because the
// ending it starts leaves the scene.
void SceneSixManager::TriggerFinalScare() {
  engine::AudioToolkit::Play("scarySurprise");
  TweenPose(PlayerController::instance->transform(), kPlayerAtFinalScare,
            kPlayerAtFinalScareRotation, kFinalScareSeconds);
  // Never unblocked: the ending leaves the scene.
  BlockPlayer(true);
  StartRoutine(FinishLevelRoutine());
}

}  // namespace game
