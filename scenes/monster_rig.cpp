/*
 * Builds tiger monsters as object trees that stay hidden until a level reveals them. The root
 * carries the collider, the kinematic body, the animator and MonsterManaging; meshes, red eyes and
 * effects hang below it, and the manager receives pointers to them. The vertical measures derive
 * from the spawn's height, so the same code makes upright and crouched monsters.
 */
#include "scenes/monster_rig.h"

#include "gameplay/characters/monster_managing.h"
#include "platform/engine/game_object.h"
#include "platform/media/animator.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Only x and z are used; the collider's height comes from each spawn.
constexpr Vector3 kFootprint{0.4f, 0.0f, 0.6f};
const engine::Material kNormalLook{"TigerNormal", {0.85f, 0.45f, 0.10f, 1}};
const engine::Material kHorrorLook{"TigerHorror", {0.25f, 0.05f, 0.05f, 1}, {0.3f, 0.0f, 0.0f, 1}};
const engine::Material kEyesLook{"TigerEyes", {0.95f, 0.95f, 0.85f, 1}};
const engine::Material kRedEyesLook{"TigerRedEyes", {1, 0, 0, 1}, {1, 0, 0, 1}};

GameObject& Part(Transform& parent, const char* name, const Vector3& position,
                 const Vector3& scale) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  return go;
}

engine::SkinnedMeshRenderer& Mesh(GameObject& go, engine::PrimitiveShape shape,
                                  const engine::Material& look) {
  auto& mesh = go.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.shape = shape;
  mesh.SetMaterial(look);
  return mesh;
}

engine::ParticleSystem& Effect(Transform& parent, const char* name, const engine::Color& color,
                               float height) {
  // The effect sits at half the monster's height and is made inactive by itself, so activating the
  // root later does not show it.
  GameObject& go = Part(parent, name, {0, height * 0.5f, 0}, Vector3(1.0f));
  auto& effect = go.AddComponent<engine::ParticleSystem>();
  effect.startColor = color;
  go.SetActive(false);
  return effect;
}

}  // namespace

MonsterManaging& BuildMonster(Transform& parent, const MonsterSpawn& spawn, int layer) {
  GameObject& root = GameObject::Create(spawn.name, &parent);
  root.layer = layer;
  root.transform().SetPositionAndRotation(spawn.pivot, engine::Euler(0.0f, spawn.yaw, 0.0f));
  const float h = spawn.height;
  auto& box = root.AddComponent<engine::BoxCollider>();
  // Centring the box half its height up puts its base on the pivot: a height of 0.55 gives a
  // centre at 0.275 and a top at 0.55.
  box.center = {0, h * 0.5f, 0};
  box.size = {kFootprint.x, h, kFootprint.z};
  root.AddComponent<engine::Rigidbody>().isKinematic = true;
  root.AddComponent<engine::Animator>();
  auto& monster = root.AddComponent<MonsterManaging>();
  monster.normalMat = kNormalLook;
  monster.horrorMat = kHorrorLook;

  Transform& at = root.transform();
  monster.meshRenderer = &Mesh(Part(at, "Body", {0, h * 0.5f, 0}, {0.36f, h * 0.5f, 0.56f}),
                               engine::PrimitiveShape::Capsule, kNormalLook);
  const Vector3 eyes{0, h * 0.85f, 0.28f};
  monster.eyesMeshRenderer =
      &Mesh(Part(at, "Eyes", eyes, {0.16f, 0.04f, 0.02f}), engine::PrimitiveShape::Box, kEyesLook);
  // The red eyes lie at z = 0.29 against 0.28 for the normal pair, so they stand in front when
  // switched on instead of sharing one surface.
  GameObject& red = Part(at, "RedEyes", eyes + Vector3(0, 0, 0.01f), {0.16f, 0.04f, 0.02f});
  red.AddComponent<engine::MeshRenderer>().SetMaterial(kRedEyesLook);
  red.SetActive(false);
  monster.redEyes = &red;
  monster.deathVFXs = {&Effect(at, "Smoke", {0.2f, 0.2f, 0.2f, 1}, h),
                       &Effect(at, "Sparks", {1.0f, 0.5f, 0.1f, 1}, h)};
  root.SetActive(false);
  return monster;
}

// Entry i of the result is the monster of spawns[i]. With no spawns the list object is still
// created and the vector is empty.
std::vector<engine::Ref<GameObject>> BuildMonsterList(Transform& root, const char* listName,
                                                      const std::vector<MonsterSpawn>& spawns,
                                                      int layer) {
  GameObject& list = GameObject::Create(listName, &root);
  std::vector<engine::Ref<GameObject>> monsters;
  for (const MonsterSpawn& spawn : spawns) {
    monsters.emplace_back(&BuildMonster(list.transform(), spawn, layer).gameObject());
  }
  return monsters;
}

}  // namespace game
