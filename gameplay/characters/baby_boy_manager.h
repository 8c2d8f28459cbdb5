#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_handle.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"

namespace engine {
class Animator;
class CapsuleCollider;
class ParticleSystem;
class Rig;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class ChangingTableManaging;
class OvenManaging;
class SofaManaging;

enum class FaceExpression {
  neutral = 0,
  crying = 1,
  bigSmile = 2,
  Angry = 3,
  horror = 4,
  normalSmile = 5,
  sadFace = 6,
};

// Blend-shape indices of the face mesh; weights run from 0 to 100.
enum class FaceBlendShape {
  sad = 0,
  angry = 1,
  bigSmile = 2,
  sadMouth = 3,
  mouthOpen = 4,
  baseNeutral = 5
};

// One baby of a level scene. The hub finds it in the parents of the collider its ray hit.
class BabyBoyManager : public engine::Behaviour {
 public:
  // Body and places (set by the scene).
  engine::Ref<engine::CapsuleCollider> babyDetectionCol;
  engine::PhysicMaterial ragdollColsPhysicMat;
  int afterPickUpLayer = 12;
  int interactLayer = 8;
  std::string startingStateName = "SitOnTable";
  engine::Ref<engine::Rig> additionalRig;
  engine::Ref<engine::Transform> headRigTR;
  engine::Ref<engine::Transform> leftEyeTR;
  engine::Ref<engine::Transform> rightEyeTR;
  engine::Ref<engine::Transform> spine;
  engine::Ref<engine::Transform> spineOne;
  engine::Ref<engine::Transform> spineTwo;
  std::vector<engine::Ref<engine::Rigidbody>> pickedRagdollRigidbodies;
  std::vector<engine::Ref<engine::Rigidbody>> allRagdollRigidBodies;
  bool isPutOnChair = false;
  bool isPutOnChangingDesk = false;
  bool isPutOnBabyBed = false;
  bool isPutOnOven = false;
  bool isPutOnSofa = false;
  engine::Ref<BabyChairManaging> babyChairDECScript;
  engine::Ref<ChangingTableManaging> changingDeskDECScript;
  engine::Ref<BabyBedManaging> babyBedDECScript;
  engine::Ref<OvenManaging> ovenDECScript;
  engine::Ref<SofaManaging> sofaDECScript;
  // In the player's hands; props clear it when they place the baby.
  bool isPicked = false;

  // Faces and reactions (set by the scene).
  engine::Ref<engine::SkinnedMeshRenderer> faceSkinnedMR;
  bool isHungry = false;
  // What the hub offers the diaper change on; see SetFarting.
  bool isFarting = false;
  bool isInHorror = false;
  bool useBabyGirlModel = false;
  bool useClownBoyModel = false;
  bool useClownGirlModel = false;
  engine::Ref<engine::SkinnedMeshRenderer> blueGFaceMesh;
  engine::Ref<engine::SkinnedMeshRenderer> blueGEyesMesh;
  engine::Ref<engine::GameObject> blueGFaceMask;
  engine::Material blueGNormalFaceMat;
  engine::Material blueGHorrorFaceMat;
  engine::Ref<engine::SkinnedMeshRenderer> clownBClothesMesh;
  engine::Ref<engine::SkinnedMeshRenderer> clownBBodyFaceMesh;
  engine::Ref<engine::SkinnedMeshRenderer> clownBEyesMesh;
  engine::Material clownBNormalClothesMat;
  engine::Material clownBHorrorClothesMat;
  engine::Material clownBNormFaceMat;
  engine::Material clownBHorrorFaceMat;
  engine::Ref<engine::SkinnedMeshRenderer> clownGirlBodyMesh;
  engine::Ref<engine::SkinnedMeshRenderer> clownGirlFaceMesh;
  engine::Ref<engine::SkinnedMeshRenderer> clownGirlEyesMesh;
  engine::Material clownGBodyNormalMat;
  engine::Material clownGBodyScaryMat;
  engine::Material clownGSkinColorMat;
  engine::Material clownGFaceNormalMat;
  engine::Material clownGHorrorFaceMat;
  engine::Material clownGBrownMat;
  engine::Ref<engine::ParticleSystem> eatingFoodParticlesSystem;
  engine::Ref<engine::ParticleSystem> fartParticlesSystem;
  engine::Ref<engine::ParticleSystem> changingDiaperParticlesSystem;
  engine::Ref<engine::ParticleSystem> babyHealingParticlesSystem;

  bool IS_PICKED() const { return isPicked; }

  // Carrying and places.
  virtual void PickupTheBaby(engine::Transform& holdPoint);
  virtual void DropTheBaby();
  // Takes the baby out of the player's hands without a fall: a script that
  // moves or places a carried baby calls it first. Unparents it, clears
  // isPicked, makes it interactable and empties the hands if they held it.
  void ReleaseFromHands();
  virtual void ActivateAnAnimState(std::string_view name);
  void DeactivateRagdollMode();
  void ActivateRagdollWhenPicked();
  void AdjustSpineBackToStraight();
  void ControlBabyInteractibility(bool on);
  void ControlRigTargetFollower(float weight);
  virtual void DeclareBabyOnChair(BabyChairManaging& chair);
  virtual void DeclareBabyOnChangingDesk(ChangingTableManaging& table);
  virtual void DeclareBabyOnLittleBed(BabyBedManaging& bed);
  virtual void DeclareBabyOnOven(OvenManaging& oven);
  virtual void DeclareBabyOnSofa(SofaManaging& sofa);
  void CheckAndWipeOutDeclarations();
  // The floor cry; the rig's ColliderRigFollowing calls it.
  void OnBabyInGroundEvent();

  // Faces and reactions.
  void ActivateAFaceExpression(FaceExpression expression);
  // Both consume the held object.
  virtual void FeedTheBabyWithMilk(engine::GameObject& bottle);
  virtual void ChangeTheBabyDiapers(engine::GameObject& diaper);
  virtual void HealBabyWithMagicWand();
  void MakeTheBabyFart(bool on);
  void ControlHorrorMode(bool on);
  void PlayHealingParticles();

  void Awake() override;
  void LateUpdate() override;

 private:
  // The pick-up's second step, 0.1 s after the first.
  void FinishPickup();
  // A placement or a drop before the pick-up's second step ends the pick-up.
  void CancelPendingPickup();
  void LookAtPlayer();
  void RelaxHeadAndEyes();
  void CheckPickUpProgress();
  bool CanCryOnFloor() const;

  engine::Routine FaceExpressionRoutine();
  engine::Routine FadeBlendShape(FaceBlendShape shape, float target, float duration,
                                 std::function<void()> followUp);
  void SetBlendShape(FaceBlendShape shape, float weight);
  float BlendShape(FaceBlendShape shape) const;
  void ReactToFeeding();
  // The fart itself is kept apart from isFarting: on the levels whose step
  // table awaits the diaper change, isFarting shows it only while that step
  // is current, so an early change cannot use up the only diaper.
  void SetFarting(bool on);
  bool DiaperChangeAwaited() const;

  std::vector<std::string> animStateNames = {"SitOnTable", "LayOnChangeDesk", "StayOnGround",
                                             "LayOnBed", "theTPose"};
  std::array<engine::Vector3, 3> spineRestPosition{};
  std::array<engine::Vector3, 3> spineRestEuler{};
  engine::Vector3 babyHoldPosition{0.0f, -0.285f, 0.115f};
  engine::Vector3 babyHoldRotation{-5.0f, 180.0f, 0.0f};
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::Collider>> ragdollColliders;
  bool isCryingOnFloor = false;
  engine::AudioHandle floorCrySound;
  engine::Ref<engine::Transform> pickupHoldPoint;

  FaceExpression currentExpression = FaceExpression::neutral;
  bool expressionLoops = false;
  engine::RoutineHandle expressionRoutine;
  bool farted = false;
  bool publishedFarting = false;
};

}  // namespace game
