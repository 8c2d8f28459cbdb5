/*
 * Builds three kinds of prop from primitives: a milk bottle, a glowing sign and a tiger. Each
 * builder creates an unscaled object that carries the behaviour, hangs scaled children below it
 * for drawing, and stores the parts that the behaviour needs in its fields. Collider sizes and
 * child scales come from the same constants, so what is seen and what is hit agree. The bottle is
 * a root object, while the sign and the tiger go under the given parent.
 */
#include "scenes/level4_props.h"

#include "gameplay/characters/monster_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/engine/game_object.h"
#include "platform/media/dissolve_effect.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/media/text_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/house.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr Vector3 kBottleSize{0.08f, 0.08f, 0.20f};  // in its own axes; local Z is up
constexpr Vector3 kTigerSize{0.4f, 0.55f, 0.6f};
constexpr Color kSignGlow{1.0f, 0.55f, 0.1f, 1};
constexpr Color kTigerFur{0.9f, 0.5f, 0.1f, 1};
constexpr Color kHorrorFur{0.25f, 0.05f, 0.05f, 1};

// Adds a child whose scale is its size, so the parent should stay at scale 1. The material is
// named after the object.
GameObject& Drawn(Transform& parent, const char* name, engine::PrimitiveShape shape,
                  const Vector3& localPosition, const Vector3& size, const Color& color) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalScale(size);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.shape = shape;
  renderer.SetMaterial({name, color});
  return go;
}

}  // namespace

// The position is the bottle's centre. Turning -90 degrees about X points local Z upwards, so the
// 0.20 side stands upright and a y of 1.05 puts the base at 0.95.
MilkBottleManaging& BuildLevelFourBottle(const char* name, const Vector3& position) {
  GameObject& go = GameObject::Create(name);
  go.layer = layers::kInteractable;
  go.transform().SetPositionAndRotation(position, engine::Euler(-90, 0, 0));
  // The size goes on the collider because this object is not scaled. With the scale here as well,
  // the height would shrink to 0.20 x 0.20 = 0.04.
  go.AddComponent<engine::BoxCollider>().size = kBottleSize;
  Drawn(go.transform(), "BottleMesh", engine::PrimitiveShape::Box, Vector3(0.0f), kBottleSize,
        Color::White());
  go.AddComponent<engine::Rigidbody>();
  auto& bottle = go.AddComponent<MilkBottleManaging>();
  bottle.interactLayer = layers::kInteractable;
  bottle.afterPickUpLayer = layers::kHeld;
  return bottle;
}

// Adding 180 to the yaw makes yaw 0 show the face towards +Z and yaw 180 towards -Z. In front of
// the sign therefore means negative local z for the children.
FeedMeMeshManaging& BuildLevelFourFeedMeSign(Transform& parent, const char* name,
                                             const Vector3& centre, float yaw) {
  GameObject& go = GameObject::Create(name, &parent);
  // The quad shows its face along its local -Z.
  go.transform().SetPositionAndRotation(centre, engine::Euler(0, yaw + 180.0f, 0));
  auto& sign = go.AddComponent<FeedMeMeshManaging>();
  GameObject& plane = Drawn(go.transform(), "Plane", engine::PrimitiveShape::Quad, Vector3(0.0f),
                            {0.7f, 0.35f, 1}, kSignGlow);
  plane.AddComponent<engine::DissolveEffect>();
  GameObject& text = GameObject::Create("Text", &go.transform());
  // Slightly in front of the quad; in the same plane the two surfaces would flicker.
  text.transform().SetLocalPosition({0, 0, -0.01f});
  auto& words = text.AddComponent<engine::TextMesh>();
  words.text = "FEED ME";
  words.color = Color::Red();
  // The plane and the text each have a dissolve effect of their own, so both must be driven to
  // fade the sign. The light has none.
  text.AddComponent<engine::DissolveEffect>();
  GameObject& light = GameObject::Create("Light", &go.transform());
  light.transform().SetLocalPosition({0, 0, -0.3f});
  auto& glow = light.AddComponent<engine::Light>();
  glow.color = kSignGlow;
  glow.range = 2.0f;
  sign.planeGO = &plane;
  sign.textGO = &text;
  sign.lightGO = &light;
  return sign;
}

// The pivot is at the feet: the box centre is 0.55 x 0.5 = 0.275 up, so the collider runs from 0
// to 0.55. The body uses the same centre and size.
MonsterManaging& BuildLevelFourTiger(Transform& parent, const char* name, const Vector3& pivot,
                                     float yaw) {
  GameObject& go = GameObject::Create(name, &parent);
  go.layer = layers::kDefault;
  go.transform().SetPositionAndRotation(pivot, engine::Euler(0, yaw, 0));
  auto& box = go.AddComponent<engine::BoxCollider>();
  box.center = {0, kTigerSize.y * 0.5f, 0};
  box.size = kTigerSize;
  // Kinematic, so gravity and collisions do not move the tiger.
  go.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& tiger = go.AddComponent<MonsterManaging>();
  tiger.interactLayer = layers::kInteractable;
  tiger.afterPickUpLayer = layers::kHeld;
  tiger.normalMat = {"TigerFur", kTigerFur};
  tiger.horrorMat = {"TigerHorror", kHorrorFur};
  GameObject& body = GameObject::Create("Body", &go.transform());
  body.transform().SetLocalPosition(box.center);
  body.transform().SetLocalScale(kTigerSize);
  tiger.meshRenderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
  tiger.meshRenderer->SetMaterial(tiger.normalMat);
  // The body's front is at z 0.30, and eyes 0.02 deep centred at 0.31 sit just outside it. They
  // have their own object so that they can be shown apart from the body.
  GameObject& eyes = Drawn(go.transform(), "RedEyes", engine::PrimitiveShape::Sphere,
                           {0, 0.45f, 0.31f}, {0.12f, 0.04f, 0.02f}, {1, 0, 0, 1});
  eyes.SetActive(false);
  tiger.redEyes = &eyes;
  go.SetActive(false);
  return tiger;
}

}  // namespace game
