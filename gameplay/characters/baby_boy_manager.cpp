// The baby's body: carrying, the three ragdoll modes, the drop, the places and the floor cry.
#include "gameplay/characters/baby_boy_manager.h"

#include <algorithm>
#include <utility>

#include "gameplay/characters/collider_rig_following.h"
#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/carried_prop.h"
#include "gameplay/props/changing_table_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/log.h"
#include "platform/media/animator.h"
#include "platform/media/camera.h"
#include "platform/media/rig.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr float kPickupDelay = 0.1f;
constexpr engine::Vector3 kEyesRest{90.0f, 0.0f, 0.0f};

// Where the script itself lays the baby on the floor: (level, step).
constexpr std::pair<int, int> kNoFloorCry[] = {{1, 7}, {4, 4}, {5, 8}};

void TweenEyes(const engine::Ref<engine::Transform>& eye) {
  if (eye) engine::tweens::LocalRotate(*eye, kEyesRest, 0.15f);
}

}  // namespace

// Stores the spine's rest pose before anything here can bend it, because AdjustSpineBackToStraight
// restores from these arrays. ragdollColliders has to be filled before DeactivateRagdollMode,
// which walks that list to turn the colliders into triggers.
void BabyBoyManager::Awake() {
  const std::array<engine::Ref<engine::Transform>, 3> bones{spine, spineOne, spineTwo};
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) spineRestPosition[i] = bones[i]->localPosition();
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) spineRestEuler[i] = bones[i]->localEulerAngles();
  }
  animator = GetComponent<engine::Animator>();
  if (animator) animator->SetBool(startingStateName, true);
  // The floor sensor stays a trigger in every mode, so that a fallen baby can cry.
  for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>()) {
    // Colliders left out here also keep their own material and layer, since the mode changes touch
    // only what is in ragdollColliders.
    if (collider->gameObject().name == "Detection Target" ||
        collider->GetComponent<ColliderRigFollowing>()) {
      continue;
    }
    collider->material = ragdollColsPhysicMat;
    ragdollColliders.emplace_back(collider);
  }
  DeactivateRagdollMode();
  ActivateAFaceExpression(FaceExpression::neutral);
}

// An isFarting that differs from publishedFarting is taken as a new request. When they agree,
// farted is passed again, so the published flag can follow the level's current step.
void BabyBoyManager::LateUpdate() {
  // A script that writes isFarting itself sets the fart.
  SetFarting(isFarting != publishedFarting ? isFarting : farted);
}

// First half of a pick-up: freezes the ragdoll, lets the animator pose the body and leaves the
// parenting to FinishPickup. isPicked is not set until then, so a drop or placement in the gap can
// still cancel the second half.
void BabyBoyManager::PickupTheBaby(engine::Transform& holdPoint) {
  DeactivateRagdollMode();
  if (animator) {
    animator->SetEnabled(true);
    animator->SetBool("SitOnTable", true);
  }
  pickupHoldPoint = &holdPoint;
  Invoke(&BabyBoyManager::FinishPickup, kPickupDelay);
}

void BabyBoyManager::FinishPickup() {
  // The animator must stop driving the bones before the ragdoll takes them over.
  if (animator) animator->SetEnabled(false);
  isPicked = true;
  ControlBabyInteractibility(false);
  // Parenting comes before the tweens because their targets are local offsets from the hold point.
  // An empty hold point leaves the parent unchanged.
  if (pickupHoldPoint) transform().SetParent(pickupHoldPoint.get());
  engine::tweens::LocalMove(transform(), babyHoldPosition, 0.25f);
  engine::tweens::LocalRotate(transform(), babyHoldRotation, 0.25f);
  ActivateRagdollWhenPicked();
  AdjustSpineBackToStraight();
  CheckAndWipeOutDeclarations();
  engine::AudioToolkit::Play("PickingItem");
  ControlRigTargetFollower(1.0f);
  CheckPickUpProgress();
  // Ends only the cry that OnBabyInGroundEvent began, and clears the flag so that a later fall can
  // start another.
  if (isCryingOnFloor) {
    isCryingOnFloor = false;
    ActivateAFaceExpression(FaceExpression::neutral);
    floorCrySound.Stop();
  }
}

void BabyBoyManager::CancelPendingPickup() {
  CancelInvoke(&BabyBoyManager::FinishPickup);
}

// Hands the whole body to physics. It frees allRagdollRigidBodies, where carrying frees just
// pickedRagdollRigidbodies, and moves the colliders from the carried layer to layer 0 so that they
// are solid for the fall.
void BabyBoyManager::DropTheBaby() {
  CancelPendingPickup();
  if (animator) animator->SetEnabled(false);
  RelaxHeadAndEyes();
  for (const auto& collider : ragdollColliders) {
    if (!collider) continue;
    collider->isTrigger = false;
    collider->gameObject().layer = 0;
  }
  for (const auto& body : allRagdollRigidBodies) {
    if (!body) continue;
    body->useGravity = true;
    body->isKinematic = false;
  }
  ReleaseFromHands();
  engine::AudioToolkit::Play("PickingItem");
}

void BabyBoyManager::ReleaseFromHands() {
  CancelPendingPickup();
  isPicked = false;
  ControlBabyInteractibility(true);
  // The hold tweens must end before the parent goes: without a parent their local target (0,
  // -0.285, 0.115) would be a world position, and the baby would slide towards the world's origin.
  engine::tweens::KillAll(transform());
  transform().SetParent(nullptr);
  DeclareDropIfHeld(gameObject());
}

void BabyBoyManager::ActivateAnAnimState(std::string_view name) {
  CancelPendingPickup();
  DeactivateRagdollMode();
  if (animator) animator->SetEnabled(true);
  // The name is checked after the ragdoll is frozen and the animator enabled, so an unknown name
  // still has those effects but leaves the state flags as they were.
  if (std::find(animStateNames.begin(), animStateNames.end(), name) == animStateNames.end()) {
    engine::Log::Error("Error! The List doesn't contain this state bool name!");
    return;
  }
  if (!animator) return;
  // Clearing the whole list first leaves exactly one listed state on, whichever was set before.
  for (const std::string& state : animStateNames) animator->SetBool(state, false);
  animator->SetBool(name, true);
}

// Triggers do not block and kinematic bodies ignore forces, so afterwards the pose comes from the
// animator or from scripts.
void BabyBoyManager::DeactivateRagdollMode() {
  for (const auto& collider : ragdollColliders) {
    if (collider) collider->isTrigger = true;
  }
  for (const auto& body : allRagdollRigidBodies) {
    if (!body) continue;
    body->useGravity = false;
    body->isKinematic = true;
  }
  RelaxHeadAndEyes();
}

// Frees only the picked bodies; the rest stay kinematic as DeactivateRagdollMode left them, so
// they go on following the hold point.
void BabyBoyManager::ActivateRagdollWhenPicked() {
  for (const auto& collider : ragdollColliders) {
    if (!collider) continue;
    collider->isTrigger = false;
    collider->gameObject().layer = afterPickUpLayer;
  }
  for (const auto& body : pickedRagdollRigidbodies) {
    if (!body) continue;
    body->useGravity = true;
    body->isKinematic = false;
  }
  // The delay equals the length of the hold tweens, so the head turns once the baby has reached
  // the hands. It also outlasts the 0.05 s head tween of RelaxHeadAndEyes.
  Invoke(&BabyBoyManager::LookAtPlayer, 0.25f);
}

void BabyBoyManager::RelaxHeadAndEyes() {
  if (headRigTR) engine::tweens::LocalRotate(*headRigTR, engine::Vector3(0.0f), 0.05f);
  TweenEyes(leftEyeTR);
  TweenEyes(rightEyeTR);
}

// Turns the head once, towards where the camera is at this moment, and does not track it. Without
// a main camera only the eyes move.
void BabyBoyManager::LookAtPlayer() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera && headRigTR) headRigTR->LookAt(camera->transform().position());
  TweenEyes(leftEyeTR);
  TweenEyes(rightEyeTR);
}

void BabyBoyManager::AdjustSpineBackToStraight() {
  const std::array<engine::Ref<engine::Transform>, 3> bones{spine, spineOne, spineTwo};
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) bones[i]->SetLocalPosition(spineRestPosition[i]);
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) bones[i]->SetLocalEulerAngles(spineRestEuler[i]);
  }
}

void BabyBoyManager::ControlBabyInteractibility(bool on) {
  if (!babyDetectionCol) return;
  // While the baby is carried, both the layer and the collider change, so a ray aimed at the
  // interact layer does not find it.
  babyDetectionCol->gameObject().layer = on ? interactLayer : afterPickUpLayer;
  babyDetectionCol->SetEnabled(on);
}

void BabyBoyManager::ControlRigTargetFollower(float weight) {
  if (additionalRig) additionalRig->weight = weight;
}

// The cancel has to come first. Otherwise FinishPickup could run after the placement, parent the
// baby to the hands again and wipe the claim made here. The other places follow the same order.
void BabyBoyManager::DeclareBabyOnChair(BabyChairManaging& chair) {
  CancelPendingPickup();
  babyChairDECScript = &chair;
  isPutOnChair = true;
}

void BabyBoyManager::DeclareBabyOnChangingDesk(ChangingTableManaging& table) {
  CancelPendingPickup();
  changingDeskDECScript = &table;
  isPutOnChangingDesk = true;
}

void BabyBoyManager::DeclareBabyOnLittleBed(BabyBedManaging& bed) {
  CancelPendingPickup();
  babyBedDECScript = &bed;
  isPutOnBabyBed = true;
}

void BabyBoyManager::DeclareBabyOnOven(OvenManaging& oven) {
  CancelPendingPickup();
  ovenDECScript = &oven;
  isPutOnOven = true;
}

void BabyBoyManager::DeclareBabyOnSofa(SofaManaging& sofa) {
  CancelPendingPickup();
  sofaDECScript = &sofa;
  isPutOnSofa = true;
}

// Frees the places the baby had claimed, clearing the baby's flag and the place's own flag as a
// pair. The references are kept, so the flag tells whether a claim holds, not the reference.
void BabyBoyManager::CheckAndWipeOutDeclarations() {
  if (isPutOnChair && babyChairDECScript) {
    isPutOnChair = false;
    babyChairDECScript->chairIsFull = false;
  }
  if (isPutOnChangingDesk && changingDeskDECScript) {
    isPutOnChangingDesk = false;
    changingDeskDECScript->changingDeskIsFull = false;
  }
  if (isPutOnBabyBed && babyBedDECScript) {
    isPutOnBabyBed = false;
    babyBedDECScript->isBabyOnBed = false;
  }
  if (isPutOnOven && ovenDECScript) {
    isPutOnOven = false;
    ovenDECScript->ovenIsFull = false;
    // Called after both flags are cleared, so the oven already counts as empty when it reacts.
    ovenDECScript->OnBabyOutOfOven(*this);
  }
  if (isPutOnSofa && sofaDECScript) {
    isPutOnSofa = false;
    sofaDECScript->isBabyOnSofa = false;
  }
}

void BabyBoyManager::OnBabyInGroundEvent() {
  // The flag keeps repeated floor contacts from restarting the face and stacking sounds.
  if (!CanCryOnFloor() || isCryingOnFloor) return;
  isCryingOnFloor = true;
  ActivateAFaceExpression(FaceExpression::crying);
  if (headRigTR) floorCrySound = engine::AudioToolkit::PlayAt("BabyCry", headRigTR->position());
}

// Both numbers of a pair must match: on level 4 the cry is held back at step 4 but not at step 5.
// With no current level the baby may cry.
bool BabyBoyManager::CanCryOnFloor() const {
  const LevelManagerBase* level = CurrentLevel();
  if (!level) return true;
  return std::none_of(std::begin(kNoFloorCry), std::end(kNoFloorCry), [level](const auto& at) {
    return level->levelNumber() == at.first && level->levelStepCount == at.second;
  });
}

void BabyBoyManager::CheckPickUpProgress() {
  if (const LevelManagerBase* level = CurrentLevel()) {
    // Read before the report below, so the faces go by the step at which the baby was picked up
    // even if the report moves the level on.
    const int step = level->levelStepCount;
    if (level->levelNumber() == 3 && step == 12) {
      ActivateAFaceExpression(FaceExpression::neutral);
      engine::AudioToolkit::Stop("BabyCry");
    }
    if (level->levelNumber() == 4 && (step == 15 || step == 6)) {
      ActivateAFaceExpression(FaceExpression::neutral);
    }
  }
  ReportToCurrentLevel({{1, {{2, 3}}}, {4, {{2, 2}, {6, 0}}}});
}

}  // namespace game
