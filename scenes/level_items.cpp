/*
 * Builds the objects that levels place in the house: carried items, weapons, feed-me signs, hidden
 * scenery and trigger volumes. Shared helpers create the object with its layer, collider and drawn
 * box, and the public builders add the body, the script and the links between them. Visible boxes
 * are scaled on a child mesh, which leaves the object that holds the collider and script unscaled.
 * Scripts get their layers here, one for lying in reach and one for being held.
 */
#include "scenes/level_items.h"

#include <string>

#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/media/dissolve_effect.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/text_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/house.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The long side is Z, because BuildMilkBottle tips the bottle so that its local Z points up.
constexpr Vector3 kBottleSize{0.08f, 0.08f, 0.20f};
constexpr Vector3 kDiaperSize{0.22f, 0.04f, 0.16f};
// Shared by the sign's quad and its light, so that the cast light matches the surface.
constexpr Color kSignGlow{1.0f, 0.55f, 0.1f, 1};

// Scales the drawn object itself, so anything parented to it would be stretched too. The sign
// therefore hangs its text and light beside the quad, not under it.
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

// The size goes on a child because a scale on `go` would also multiply its collider and its other
// children. The child is named after its owner, so "Diaper" gets "DiaperMesh"; set go.name before
// calling.
void DrawBox(GameObject& go, const Vector3& size, const Color& color) {
  GameObject& mesh = GameObject::Create(go.name + "Mesh", &go.transform());
  mesh.transform().SetLocalScale(size);
  mesh.AddComponent<engine::MeshRenderer>().SetMaterial({go.name, color});
}

// One size serves both the collider and the drawn box, so what the player sees is what a ray hits.
// The body and the script are left to the caller, since they differ by item.
GameObject& BuildItem(Transform* parent, const char* name, const Vector3& colliderSize) {
  GameObject& go = GameObject::Create(name, parent);
  go.layer = layers::kInteractable;
  go.AddComponent<engine::BoxCollider>().size = colliderSize;
  DrawBox(go, colliderSize, Color::White());
  return go;
}

MilkBottleManaging& BuildMilkBottle(const char* name, const Vector3& position) {
  GameObject& go = BuildItem(nullptr, name, kBottleSize);
  // The -90 degree turn about X brings local Z upright, so the 0.20 side becomes the height.
  // `position` is the middle of the bottle: at y = 1.05 it reaches from 0.95 to 1.15.
  go.transform().SetPositionAndRotation(position, engine::Euler(-90, 0, 0));
  go.AddComponent<engine::Rigidbody>();
  auto& bottle = go.AddComponent<MilkBottleManaging>();
  bottle.interactLayer = layers::kInteractable;
  bottle.afterPickUpLayer = layers::kHeld;
  return bottle;
}

// The support must already have its component, as it comes from AddFixtureComponents. The diaper
// becomes its child and so moves along with it.
DiaperManaging& BuildDiaper(const HouseObjects& house, DiaperSupportManaging& support) {
  const Transform& place = *house.anchors.diaperOnSupport;
  GameObject& go = BuildItem(&support.transform(), "Diaper", kDiaperSize);
  // The anchor's local pose is reused as the diaper's local pose under the support, which is right
  // only while the anchor is expressed in the support's own frame.
  go.transform().SetLocalPosition(place.localPosition());
  go.transform().SetLocalRotation(place.localRotation());
  // Kinematic, so gravity and collisions don't push the diaper off its support.
  go.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& diaper = go.AddComponent<DiaperManaging>();
  // Both directions are set together; each script reaches the other through its own field, so a
  // change to one link needs the other.
  diaper.supportScript = &support;
  support.diaperToManage = &diaper;
  return diaper;
}

namespace {

// A weapon on the interactable layer with its box from `center` and a kinematic body.
GameObject& Weapon(const char* name, const Vector3& position, const Vector3& size,
                   const Vector3& center, const Color& color) {
  GameObject& go = GameObject::Create(name);
  go.layer = layers::kInteractable;
  go.transform().SetPosition(position);
  auto& box = go.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.center = center;
  // Kinematic, so the weapon stays exactly where the level put it instead of falling over.
  go.AddComponent<engine::Rigidbody>().isKinematic = true;
  DrawBox(go, size, color);
  return go;
}

}  // namespace

ExtinguisherManaging& BuildExtinguisher(const Vector3& position) {
  GameObject& go =
      Weapon("FireExtinguisher", position, {0.16f, 0.5f, 0.16f}, {0, 0.25f, 0}, Color::Red());
  auto& extinguisher = go.AddComponent<ExtinguisherManaging>();
  extinguisher.interactableLayer = layers::kInteractable;
  extinguisher.nonInteractableLayer = layers::kHeld;
  // The spray is a child, so it follows the extinguisher wherever it is carried.
  GameObject& spray = GameObject::Create("ExtinguisherSpray", &go.transform());
  spray.transform().SetLocalPosition({0, 0.5f, 0.1f});
  auto& effect = spray.AddComponent<engine::ParticleSystem>();
  effect.startColor = Color::White();
  extinguisher.icedWaterThrowVFX = &effect;
  return extinguisher;
}

BaseballBatManaging& BuildBaseballBat(const Vector3& position) {
  GameObject& go =
      Weapon("BaseballBat", position, {0.07f, 0.8f, 0.07f}, Vector3(0.0f), {0.75f, 0.6f, 0.4f, 1});
  // Uses the same pair of layers as the extinguisher: interactable while it lies free, held once
  // it is taken.
  auto& bat = go.AddComponent<BaseballBatManaging>();
  bat.interactableLayer = layers::kInteractable;
  bat.nonInteractableLayer = layers::kHeld;
  return bat;
}

// `yaw` is the direction the face looks, and the half turn added below makes up for the quad
// facing backwards. With yaw 90 the root turns to 270 and its local -Z, the face, points along +X.
FeedMeMeshManaging& BuildFeedMeSign(Transform& parent, const char* name, const Vector3& centre,
                                    float yaw) {
  GameObject& go = GameObject::Create(name, &parent);
  // The quad shows its face along its local -Z.
  go.transform().SetPositionAndRotation(centre, engine::Euler(0, yaw + 180.0f, 0));
  auto& sign = go.AddComponent<FeedMeMeshManaging>();
  GameObject& plane = Drawn(go.transform(), "Plane", engine::PrimitiveShape::Quad, Vector3(0.0f),
                            {0.7f, 0.35f, 1}, kSignGlow);
  plane.AddComponent<engine::DissolveEffect>();
  GameObject& text = GameObject::Create("Text", &go.transform());
  // Slightly in front of the quad on its face side, so the letters aren't hidden in the same
  // plane.
  text.transform().SetLocalPosition({0, 0, -0.01f});
  auto& words = text.AddComponent<engine::TextMesh>();
  words.text = "FEED ME";
  words.color = Color::Red();
  text.AddComponent<engine::DissolveEffect>();
  GameObject& light = GameObject::Create("Light", &go.transform());
  // Also on the face side, since a light behind the quad would not fall on its front.
  light.transform().SetLocalPosition({0, 0, -0.3f});
  auto& glow = light.AddComponent<engine::Light>();
  glow.color = kSignGlow;
  glow.range = 2.0f;
  // The script reaches its three parts through these fields; the plane and the text each carry a
  // DissolveEffect of their own, so both have to be driven to fade the whole sign.
  sign.planeGO = &plane;
  sign.textGO = &text;
  sign.lightGO = &light;
  return sign;
}

// Entry i of the result is pieces[i], so scripts can address scenery by index; reordering the
// table changes what they show. An empty span gives an empty list object and an empty vector.
std::vector<Ref<GameObject>> BuildScenery(Transform& root, const char* listName,
                                          std::span<const SceneryPiece> pieces) {
  GameObject& list = GameObject::Create(listName, &root);
  std::vector<Ref<GameObject>> objects;
  for (const SceneryPiece& piece : pieces) {
    GameObject& go = GameObject::Create(piece.name, &list.transform());
    // The box is drawn around its centre, so it is raised by half its height: a piece 2 high at y
    // = 0 is centred at y = 1 and spans 0 to 2.
    go.transform().SetPosition(piece.position + Vector3(0, piece.size.y * 0.5f, 0));
    DrawBox(go, piece.size, piece.color);
    // Each piece is hidden on its own while the list object stays active, so one can be shown
    // without the rest.
    go.SetActive(false);
    objects.emplace_back(&go);
  }
  return objects;
}

// Names combine level and index, so volume 3 of level 6 is "Level6Volume3". Indices aren't checked
// for duplicates: two equal ones give two volumes that report the same number.
void BuildTriggerVolumes(Transform& root, int level, std::span<const TriggerVolume> volumes) {
  for (const TriggerVolume& volume : volumes) {
    GameObject& go = GameObject::Create(
        "Level" + std::to_string(level) + "Volume" + std::to_string(volume.triggerIndex), &root);
    go.layer = layers::kTriggers;
    go.transform().SetPosition(volume.center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = volume.size;
    // A trigger reports overlaps without blocking, so the player can walk through the volume.
    box.isTrigger = true;
    go.AddComponent<SpecialTriggers>().triggerIndex = volume.triggerIndex;
  }
}

}  // namespace game
