/*
 * Builds the baby that interaction tests share, along with small helpers around it. The
 * constructor wires a root object, its bones, face and effects into the baby manager while the
 * root is inactive, and activates it as the last step. PlaceInView and PlaceAway move an object
 * into or out of the hub's ray, AddLevel sets up a level manager from a list of pairs, and
 * PlayedCount reads the sound log.
 */
#include "gameplay/support/baby_rig.h"

#include <algorithm>

#include "gameplay/characters/collider_rig_following.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"

namespace test {
namespace {

engine::Rigidbody& Bone(engine::GameObject& bone, float radius) {
  bone.AddComponent<engine::SphereCollider>().radius = radius;
  auto& body = bone.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so the bone keeps its place under the root until the code under
  // test lets it loose.
  body.isKinematic = true;
  body.useGravity = false;
  return body;
}

}  // namespace

BabyRig::BabyRig(World& world, PlayerRig& rig) : rig_(rig) {
  // PlayerRig makes the floor without a tag; a world that has no object of that name is left as it
  // is.
  if (engine::GameObject* floor = engine::GameObject::Find("Floor")) floor->tag = "Floor";
  auto& root = world.Create("Baby");
  root.SetActive(false);
  test::PlaceInView(rig, root);
  baby = &root.AddComponent<game::BabyBoyManager>();
  animator = &root.AddComponent<engine::Animator>();

  detection = &world.Create("Detection Target", &root.transform());
  detection->layer = PlayerRig::kInteractableLayer;
  auto& capsule = detection->AddComponent<engine::CapsuleCollider>();
  capsule.radius = 0.15f;
  capsule.height = 0.5f;
  baby->babyDetectionCol = &capsule;
  baby->interactLayer = PlayerRig::kInteractableLayer;
  baby->afterPickUpLayer = 12;

  auto& bodyBone = world.Create("Body", &root.transform());
  bodyBone.transform().SetLocalPosition({0.0f, -0.4f, 0.0f});
  body = &Bone(bodyBone, 0.1f);
  bodyCollider = bodyBone.GetComponent<engine::Collider>();
  auto& sensor = world.Create("Floor Sensor", &bodyBone.transform());
  auto& sensorShape = sensor.AddComponent<engine::SphereCollider>();
  // The trigger reaches 0.05 m beyond the body's 0.1 m sphere around the same centre, so it meets
  // the floor before the body rests on it.
  sensorShape.radius = 0.15f;
  sensorShape.isTrigger = true;
  sensor.AddComponent<game::ColliderRigFollowing>().babyScriptController = baby;
  auto& armBone = world.Create("Arm", &root.transform());
  armBone.transform().SetLocalPosition({0.3f, -0.4f, 0.0f});
  arm = &Bone(armBone, 0.05f);
  baby->allRagdollRigidBodies = {body, arm};
  baby->pickedRagdollRigidbodies = {arm};

  baby->headRigTR = &world.Create("Head", &root.transform()).transform();
  baby->leftEyeTR = &world.Create("Left Eye", baby->headRigTR.get()).transform();
  baby->rightEyeTR = &world.Create("Right Eye", baby->headRigTR.get()).transform();
  baby->spine = &bodyBone.transform();
  auto& faceObject = world.Create("Face", &root.transform());
  face = &faceObject.AddComponent<engine::SkinnedMeshRenderer>();
  face->blendShapeCount = 6;
  baby->faceSkinnedMR = face;
  extraRig = &root.AddComponent<engine::Rig>();
  extraRig->weight = 0.0f;
  baby->additionalRig = extraRig;
  auto effect = [&](const char* name) {
    return &world.Create(name, &root.transform()).AddComponent<engine::ParticleSystem>();
  };
  baby->eatingFoodParticlesSystem = effect("Eating");
  fart = effect("Fart");
  baby->fartParticlesSystem = fart;
  baby->changingDiaperParticlesSystem = effect("Diaper Change");
  baby->babyHealingParticlesSystem = effect("Healing");
  root.SetActive(true);
}

void BabyRig::PlaceInView() {
  // The prefix is needed: inside the class the plain name would find this method, which takes no
  // arguments, and not the free function.
  test::PlaceInView(rig_, baby->gameObject());
}

void BabyRig::PlaceAway() {
  test::PlaceAway(baby->gameObject());
}

void PlaceInView(PlayerRig& rig, engine::GameObject& object) {
  const engine::Transform& view = rig.camera->transform();
  // The forward vector has length 1, so the object lands 1 m ahead of the camera as it looks now;
  // after a turn of the view a new call is needed.
  object.transform().SetPosition(view.position() + view.forward());
}

void PlaceAway(engine::GameObject& object) {
  object.transform().SetPosition({8.0f, 1.0f, -8.0f});
}

FixtureLevel& AddLevel(World& world, int level, std::vector<game::MilestonePair> pairs,
                       game::BabyBoyManager* baby) {
  auto& object = world.Create("Level Manager");
  // The manager gets its panels, phone, door, babies and steps while inactive, so it becomes
  // active with a complete list. An empty list of pairs adds no steps.
  object.SetActive(false);
  auto& manager = object.AddComponent<FixtureLevel>(level);
  manager.introPanel = &world.Create("Intro Panel");
  manager.instructionsPanel = &world.Create("Instructions Panel");
  manager.phoneScript = &world.Create("Phone").AddComponent<FakePhone>();
  manager.gamingRoomDoor = &world.Create("Gaming Room Door").AddComponent<FakeDoor>();
  manager.babyController = manager.boyBabyController = manager.girlBabyController = baby;
  for (const game::MilestonePair& pair : pairs) manager.steps.push_back({pair, {}});
  object.SetActive(true);
  return manager;
}

int PlayedCount(std::string_view item) {
  const auto& log = engine::AudioToolkit::PlayLog();
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [item](const auto& r) { return r.item == item; }));
}

}  // namespace test
