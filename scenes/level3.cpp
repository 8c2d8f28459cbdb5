/*
 * Builds the level 3 scene: a house, then a baby, props, tigers, scenery and panels, all wired
 * into one SceneThreeManager. The tables at the top hold texts, poses and volumes; small builders
 * turn them into objects and return references, and BuildLevelThreeScene stores what the manager
 * needs in its fields. Order matters: the house comes first because its root, lights and furniture
 * feed the rest, and the fixture components must exist before WireHouse hands them on. The wall
 * tags, the ritual fire and the overturned furniture are created hidden.
 */
#include "scenes/level3.h"

#include <string>
#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/scene_three_manager.h"
#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/bear_toy_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/media/text_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/baby_rig.h"
#include "scenes/hint_popup.h"
#include "scenes/level_fixtures.h"
#include "scenes/level_items.h"
#include "scenes/level_panels.h"
#include "scenes/level_player.h"
#include "scenes/monster_rig.h"
#include "scenes/ui_parts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The level number that the player and trigger-volume builders receive. It is not the build index,
// which is one higher.
constexpr int kLevel = 3;

// The kitchen keeps the extinguisher and the gaming room the bat until their steps.
constexpr DoorLocks kLocks{.kitchenDoor = true, .gamingRoomDoor = true, .secondRoomDoor = true};

// Group 3's counter lines start as the counters write them.
const std::vector<ObjectiveGroup> kObjectives = {
    {"The baby is crying", {"- Bring the baby its bear toy"}, true},
    {"A quiet moment", {"- Watch some TV on the sofa"}, false, {true}},
    {"Something is wrong",
     {"- Check on the baby upstairs", "- Go and see what is going on in the kitchen",
      "- Answer the phone", "- Put out the fire in the oven", "- Find out what is in the house"},
     false,
     {true}},
    {"Fight back",
     {"- Take the baseball bat from the gaming room", "- Defeat the tiger monsters (9 remaining)",
      "- Stop the weird ritual...! (5 remaining)"},
     false,
     {true}},
    {"It is over... is it?", {"- Play a game on the computer upstairs"}, false, {true}},
};

// The manager receives these two recordings in this order, message first, but a caption list with
// a single entry, kPhoneCaption.
const char* const kPhoneMessage = "Level3PhoneMessage";
const char* const kPhoneEnding = "Level3PhoneEnding";
const char* const kPhoneCaption =
    "\"It's me again. Did you leave something in the oven? The neighbours say they can smell "
    "smoke from the street. Go and look in the kitchen, now!\"";

const std::vector<MonsterSpawn> kBatchOne = {
    {"TigerMonster_L3_B1_0", {-5.7f, 0, 6.4f}, 90},
    {"TigerMonster_L3_B1_1", {-5.7f, 0, 2.5f}, 90},
    {"TigerMonster_L3_B1_2", {1.2f, 0, 7.85f}, 180},
};
const std::vector<MonsterSpawn> kBatchTwo = {
    {"TigerMonster_L3_B2_0", {-5.5f, 0, 7.5f}, 45},
    {"TigerMonster_L3_B2_1", {-0.3f, 0, 9.3f}, -135},
    {"TigerMonster_L3_B2_2", {-2.2f, 0, 5.8f}, 180},
    {"TigerMonster_L3_B2_3", {0.3f, 0, 4.8f}, 180},
    {"TigerMonster_L3_B2_4", {2.3f, 0, 7.6f}, 180},
};
// These tigers stand on the upper floor. Their y of 2.5 is also the bottom of the upstairs trigger
// volumes, which are centred at 3.5 and 2.0 high.
const std::vector<MonsterSpawn> kBatchThree = {
    {"TigerMonster_L3_B3_0", {-5.6f, 2.5f, 4.5f}, 90},
    {"TigerMonster_L3_B3_1", {2.5f, 2.5f, 5.9f}, -90},
    {"TigerMonster_L3_B3_2", {3.6f, 2.5f, 0.5f}, 0},
    {"TigerMonster_L3_B3_3", {-0.9f, 2.5f, 0.3f}, 0},
    {"TigerMonster_L3_B3_4", {-5.0f, 2.5f, 9.8f}, 135},
};
// A ring around the ritual fire at x 1.85, z 1.1, with each yaw turned to face it. From (3.3,
// 0.45) the way to the centre is (-1.45, 0.65), and atan2(-1.45, 0.65) is about -66 degrees.
// Moving a tiger or the fire means working out the yaw again. The number of rows must agree with
// the "(5 remaining)" text in kObjectives.
const std::vector<MonsterSpawn> kRitual = {
    {"TigerMonster_L3_Ritual_0", {1.85f, 0, -0.6f}, 0},
    {"TigerMonster_L3_Ritual_1", {3.3f, 0, 0.45f}, -66},
    {"TigerMonster_L3_Ritual_2", {3.3f, 0, 1.75f}, -114},
    {"TigerMonster_L3_Ritual_3", {0.4f, 0, 1.75f}, 114},
    {"TigerMonster_L3_Ritual_4", {0.4f, 0, 0.45f}, 66},
};

// Each row is an id, a centre and a full size. Row 1 spans z 2.9 to 4.6 and row 2 spans z -0.2 to
// 2.6, so the doorway and the crib do not overlap. The ids skip 4, so an id cannot be used as an
// index into this table.
const TriggerVolume kVolumes[] = {
    {1, {-3.45f, 3.5f, 3.75f}, {1.3f, 2.0f, 1.7f}},  // the baby-room doorway
    {2, {-5.4f, 3.5f, 1.2f}, {1.6f, 2.0f, 2.8f}},    // by the crib
    {3, {-0.25f, 1.0f, 6.25f}, {2.3f, 2.0f, 1.3f}},  // before the kitchen door
    {5, {1.8f, 1.0f, 1.25f}, {2.8f, 2.0f, 3.3f}},    // around the ritual table
};

// One box of the overturned furniture. The position is the centre of the box, so its y is half of
// whatever side ends up vertical: a 0.45 x 0.9 x 0.45 chair lying down has y 0.225, and the table
// on its 0.5 side has y 0.25.
struct Scenery {
  const char* name;
  Vector3 position;
  Vector3 size;
  // Degrees. The quarter turn about X or Z tips the piece over, and the Y value varies the way it
  // points.
  Vector3 euler;
};

// Drawn only: the overturned furniture must not close the ways to the tigers.
const Scenery kChaos[] = {
    {"FallenChair1", {-3.0f, 0.225f, 1.2f}, {0.45f, 0.9f, 0.45f}, {90, 20, 0}},
    {"FallenChair2", {-0.3f, 0.225f, 0.6f}, {0.45f, 0.9f, 0.45f}, {0, 70, 90}},
    {"FallenChair3", {-2.9f, 0.225f, 4.3f}, {0.45f, 0.9f, 0.45f}, {-90, 130, 0}},
    {"FallenChair4", {0.2f, 0.225f, 3.6f}, {0.45f, 0.9f, 0.45f}, {0, -40, -90}},
    {"TippedSideTable", {-3.05f, 0.25f, 3.35f}, {0.5f, 0.55f, 0.5f}, {0, 15, 90}},
};

BearToyManaging& BuildBearToy() {
  // The toy's own renderer is the one the fire chars, so the object carries
  // its size: a unit box and mesh scaled to the toy.
  GameObject& go = GameObject::Create("BearToy");
  go.layer = layers::kInteractable;
  // The height of 0.65 is a 0.55 table top plus half of the toy's 0.20. The tipped table in kChaos
  // shares this x and z, so the three values belong together.
  go.transform().SetPositionAndRotation({-3.05f, 0.65f, 3.35f}, engine::Euler(0, 150, 0));
  go.transform().SetLocalScale({0.16f, 0.20f, 0.14f});
  go.AddComponent<engine::BoxCollider>();
  go.AddComponent<engine::Rigidbody>();
  go.AddComponent<engine::MeshRenderer>().SetMaterial({"BearToy", {0.6f, 0.4f, 0.25f, 1}});
  auto& bear = go.AddComponent<BearToyManaging>();
  bear.interactLayer = layers::kInteractable;
  bear.afterPickUpLayer = layers::kHeld;
  // Only stored here; the renderer starts with the plain BearToy material.
  bear.toastedMat = {"ToastedBear", {0.12f, 0.08f, 0.06f, 1}};
  return bear;
}

// The suggested clown look: a horror suit and face that the ritual puts on.
void DressAsClown(BabyBoyManager& baby) {
  // The baby must already have its faceSkinnedMR, as the face material below is set through that
  // pointer.
  baby.useClownBoyModel = true;
  GameObject& suit = GameObject::Create("ClownSuit", &baby.transform());
  suit.transform().SetLocalPosition({0, 0.2f, 0});
  suit.transform().SetLocalScale({0.26f, 0.3f, 0.2f});
  auto& suitMesh = suit.AddComponent<engine::SkinnedMeshRenderer>();
  suitMesh.shape = engine::PrimitiveShape::Capsule;
  // The materials are stored before the renderer is touched, because SetMaterial reads the normal
  // one back from the baby.
  baby.clownBNormalClothesMat = {"ClownSuit", {0.9f, 0.85f, 0.2f, 1}};
  baby.clownBHorrorClothesMat = {"ClownSuitHorror", {0.3f, 0.05f, 0.1f, 1}};
  suitMesh.SetMaterial(baby.clownBNormalClothesMat);
  baby.clownBClothesMesh = &suitMesh;
  baby.clownBNormFaceMat = {"ClownFace", {1.0f, 0.95f, 0.95f, 1}};
  baby.clownBHorrorFaceMat = {"ClownFaceHorror", {0.6f, 0.0f, 0.0f, 1}};
  baby.faceSkinnedMR->SetMaterial(baby.clownBNormFaceMat);
  // The clown face is the same renderer as the ordinary face, not a second one, so a material set
  // through either pointer changes both.
  baby.clownBBodyFaceMesh = baby.faceSkinnedMR;
}

// Only the parent is switched off and the tags below it stay active, so one SetActive on the
// returned object is enough to show both texts.
GameObject& BuildWallTags(Transform& root) {
  GameObject& tags = GameObject::Create("WallTagsCanvas", &root);
  const struct {
    Vector3 position;
    float yaw;
    const char* text;
  } kTags[] = {{{-2.0f, 1.5f, 6.88f}, 180, "GIVE HIM TO US"},
               {{-3.385f, 1.5f, -0.5f}, 90, "HE IS OURS NOW"}};
  for (const auto& tag : kTags) {
    GameObject& go = GameObject::Create("WallTag", &tags.transform());
    go.transform().SetPositionAndRotation(tag.position, engine::Euler(0, tag.yaw, 0));
    auto& text = go.AddComponent<engine::TextMesh>();
    text.text = tag.text;
    text.color = {0.55f, 0.0f, 0.0f, 1};
    text.characterSize = 0.12f;
  }
  tags.SetActive(false);
  return tags;
}

// Places the fire at the centre of the kRitual ring. Play is called while the object is still
// active, and the object is hidden only afterwards.
GameObject& BuildRitualFire(Transform& root) {
  GameObject& go = GameObject::Create("LastFireVFX", &root);
  go.transform().SetPosition({1.85f, 0.94f, 1.1f});
  auto& fire = go.AddComponent<engine::ParticleSystem>();
  fire.startColor = {0.5f, 0.2f, 1.0f, 1};
  fire.Play();
  go.SetActive(false);
  return go;
}

// Builds the fallen chairs and the tipped table under one hidden parent. WireHouse lists the
// upright chairs and side table in stuffToDeactivate, so the two sets can be swapped.
GameObject& BuildChaos(Transform& root) {
  GameObject& chaos = GameObject::Create("ChaosedFurnitures", &root);
  for (const Scenery& piece : kChaos) {
    GameObject& go = GameObject::Create(piece.name, &chaos.transform());
    go.transform().SetPositionAndRotation(piece.position, engine::Euler(piece.euler));
    DrawBox(go, piece.size, {0.66f, 0.48f, 0.30f, 1});
  }
  chaos.SetActive(false);
  return chaos;
}

// Puts the panels on one shared canvas. The objectives panel is given both kObjectives and the
// manager's allGroups, so that table is the one place to edit texts. Groups count from 0: group 3
// is "Fight back".
void BuildPanels(engine::Scene& scene, SceneThreeManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.recordsTextsforUI = {&BuildCaption(canvas, "Phone Caption", kPhoneCaption)};
  level.levelWinPanel = &BuildCard(canvas, "Level Win Panel", "Level 3 complete",
                                   "The house is quiet again. For now.", false);
  level.introPanel = &BuildCard(canvas, "Intro Panel", "Level 3", "A night of fire", true);
}

// Both structs are locals of BuildLevelThreeScene and are gone when it returns, so the manager
// must receive the scene objects or copies of the lists, not the address of a struct member.
void WireHouse(SceneThreeManager& level, const HouseObjects& house, const LevelFixtures& fixtures) {
  WireFrameFixtures(level, fixtures);
  level.phoneScript = fixtures.phone;
  level.babyBedScript = fixtures.crib;
  level.outOfHouseChair = fixtures.outsideChair;
  level.sofaScripto = fixtures.sofa;
  level.ovenScript = fixtures.oven;
  level.kitchenRoomLightsSwitcher = fixtures.switches.kitchen;
  level.mainAreaLightSwitcher = fixtures.switches.mainArea;
  level.kitchenLights = house.lights.kitchen.lights;
  level.livingRoomLights = house.lights.livingCorner.lights;
  // The manager takes the spot light's whole object here, whereas the two lists above hold lights.
  level.specialRitualSpotLight = &house.lights.specialRitualSpotLight->gameObject();
  const HouseFurniture& f = house.furniture;
  // This assignment replaces the list, so the side table has to be appended after it.
  level.stuffToDeactivate = {f.diningChairs.begin(), f.diningChairs.end()};
  level.stuffToDeactivate.push_back(f.sideTable);
}

}  // namespace

void BuildLevelThreeScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // On the cushion beside the crib, where the step-3 relocation puts it again.
  BabyBoyManager& baby =
      BuildBaby(root, "BabyBoy", {-5.736f, 2.76f, 0.018f}, engine::Euler(0, 40, 0));
  baby.startingStateName = "StayOnGround";
  DressAsClown(baby);

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  // The manager is constructed here, before its fields are filled, so its constructor cannot use
  // them.
  auto& level = managerObject.AddComponent<SceneThreeManager>();
  WireHouse(level, house, fixtures);
  level.babyController = &baby;
  level.recordedPhoneAudios = {kPhoneMessage, kPhoneEnding};
  level.levelBearToy = &BuildBearToy().gameObject();
  level.fireExtinguisher = &BuildExtinguisher({-3.5f, 0.0f, 9.75f});
  level.baseballBat = &BuildBaseballBat({-6.1f, 3.5f, 8.0f});
  level.wallTagsCanvas = &BuildWallTags(root);
  level.lastFireVFX = &BuildRitualFire(root);
  level.chaosedFurnitures = &BuildChaos(root);
  level.batchOneSpawn = BuildMonsterList(root, "BatchOneSpawn", kBatchOne, layers::kDefault);
  level.batchTwoSpawn = BuildMonsterList(root, "BatchTwoSpawn", kBatchTwo, layers::kDefault);
  level.batchThreeSpawn = BuildMonsterList(root, "BatchThreeSpawn", kBatchThree, layers::kDefault);
  // The ritual tigers start on the interactable layer, while the three batches above start on the
  // default one.
  level.batchFourSpawn = BuildMonsterList(root, "BatchFourSpawn", kRitual, layers::kInteractable);
  BuildTriggerVolumes(root, kLevel, kVolumes);
  BuildPanels(scene, level);
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerThree>());
}

}  // namespace game
