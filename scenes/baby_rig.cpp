/*
 * Builds a baby from primitive shapes under one root object and connects it to its BabyBoyManager.
 * The root carries the body, torso collider and manager; below it runs a chain of bones from
 * pelvis through three spine parts to the head, which holds the eyes and face. Parts are created
 * parent first, and the manager receives pointers to them as they appear. It must exist before the
 * sensor, which points back to it.
 */
#include "scenes/baby_rig.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/collider_rig_following.h"
#include "platform/engine/game_object.h"
#include "platform/media/animator.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/rig.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "scenes/house.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr engine::Color kSkin{0.98f, 0.80f, 0.68f, 1};
constexpr engine::Color kOnesie{0.55f, 0.75f, 0.95f, 1};
constexpr int kFaceBlendShapes = 6;
constexpr Vector3 kEyesRest{90, 0, 0};

// The position is relative to the parent. The layer applies to this object alone, so children need
// their own.
GameObject& Child(Transform& parent, const char* name, const Vector3& localPosition,
                  int layer = layers::kDefault) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(localPosition);
  go.layer = layer;
  return go;
}

void Draw(GameObject& go, engine::PrimitiveShape shape, const Vector3& size,
          const engine::Color& color) {
  // The shape gets its own child so that its scale does not stretch the bones and colliders
  // attached to the object itself.
  GameObject& mesh = Child(go.transform(), "Mesh", Vector3(0.0f));
  mesh.transform().SetLocalScale(size);
  auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
  renderer.shape = shape;
  renderer.SetMaterial({"Baby", color});
}

engine::ParticleSystem& Effect(Transform& parent, const char* name, const engine::Color& color) {
  // Every effect starts 0.3 above the parent's pivot, which is inside the torso box.
  auto& effect = Child(parent, name, {0, 0.3f, 0}).AddComponent<engine::ParticleSystem>();
  effect.startColor = color;
  return effect;
}

}  // namespace

BabyBoyManager& BuildBaby(Transform& parent, const char* name, const Vector3& position,
                          const engine::Quaternion& rotation) {
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().SetPositionAndRotation(position, rotation);
  root.AddComponent<engine::Animator>();
  auto& rig = root.AddComponent<engine::Rig>();
  // Without joints the whole ragdoll is one body: the baby falls in one piece.
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = 4.0f;
  auto& torso = root.AddComponent<engine::BoxCollider>();
  // Half of 0.34 either side of 0.2 puts the box from 0.03 to 0.37 above the pivot.
  torso.center = {0, 0.2f, 0};
  torso.size = {0.24f, 0.34f, 0.18f};
  auto& baby = root.AddComponent<BabyBoyManager>();
  baby.additionalRig = &rig;
  baby.allRagdollRigidBodies = {&body};
  baby.afterPickUpLayer = layers::kHeld;
  baby.interactLayer = layers::kInteractable;

  // Offsets add up along the chain: the pelvis is at 0.05, the spine parts at 0.15, 0.25 and 0.35,
  // and the head at 0.45 above the root.
  Transform& pelvis = Child(root.transform(), "Pelvis", {0, 0.05f, 0}).transform();
  Draw(pelvis.gameObject(), engine::PrimitiveShape::Capsule, {0.24f, 0.18f, 0.18f}, kOnesie);
  GameObject& detection = Child(pelvis, "Detection Target", Vector3(0.0f), layers::kInteractable);
  auto& capsule = detection.AddComponent<engine::CapsuleCollider>();
  capsule.isTrigger = true;
  // Centred on the pivot, so that it stays above the floor in the upside-down scare pose too.
  capsule.center = {0, -0.05f, 0};
  capsule.radius = 0.12f;
  capsule.height = 0.5f;
  baby.babyDetectionCol = &capsule;
  // Has the same name as the capsule's object, so a search by name cannot tell them apart; the
  // layer does.
  GameObject& sensor = Child(pelvis, "Detection Target", Vector3(0.0f), layers::kBabySensor);
  auto& sphere = sensor.AddComponent<engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 0.08f;
  sensor.AddComponent<ColliderRigFollowing>().babyScriptController = &baby;

  Transform& spine = Child(pelvis, "Spine", {0, 0.1f, 0}).transform();
  Transform& spineOne = Child(spine, "Spine1", {0, 0.1f, 0}).transform();
  Transform& spineTwo = Child(spineOne, "Spine2", {0, 0.1f, 0}).transform();
  baby.spine = &spine;
  baby.spineOne = &spineOne;
  baby.spineTwo = &spineTwo;
  GameObject& head = Child(spineTwo, "Head", {0, 0.1f, 0});
  // The radius of 0.1 matches the drawn head, whose size of 0.2 is a diameter.
  head.AddComponent<engine::SphereCollider>().radius = 0.1f;
  Draw(head, engine::PrimitiveShape::Sphere, Vector3(0.2f), kSkin);
  baby.headRigTR = &head.transform();
  // Pairs each manager field with its side, and the sign of x then picks the bone's name: -0.035
  // makes LeftEye.
  for (auto [eye, x] : {std::pair{&baby.leftEyeTR, -0.035f}, {&baby.rightEyeTR, 0.035f}}) {
    Transform& bone =
        Child(head.transform(), x < 0 ? "LeftEye" : "RightEye", {x, 0.02f, 0.09f}).transform();
    bone.SetLocalEulerAngles(kEyesRest);
    *eye = &bone;
  }
  GameObject& face = Child(head.transform(), "Face", {0, 0, 0.08f});
  // Flattens the sphere into a thin plate at the front of the head. Scaling the object directly is
  // fine here because it has no children.
  face.transform().SetLocalScale({0.12f, 0.08f, 0.02f});
  auto& faceMesh = face.AddComponent<engine::SkinnedMeshRenderer>();
  faceMesh.shape = engine::PrimitiveShape::Sphere;
  faceMesh.SetMaterial({"BabyFace", kSkin});
  faceMesh.blendShapeCount = kFaceBlendShapes;
  baby.faceSkinnedMR = &faceMesh;

  // The effects hang from the root and not from a bone, so bending the spine or head does not move
  // them.
  Transform& at = root.transform();
  baby.eatingFoodParticlesSystem = &Effect(at, "EatingParticles", engine::Color::White());
  baby.fartParticlesSystem = &Effect(at, "FartParticles", {0.55f, 0.65f, 0.2f, 1});
  baby.changingDiaperParticlesSystem = &Effect(at, "DiaperParticles", {0.7f, 0.9f, 1.0f, 1});
  baby.babyHealingParticlesSystem = &Effect(at, "HealingParticles", {1.0f, 0.9f, 0.4f, 1});
  return baby;
}

}  // namespace game
