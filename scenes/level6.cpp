/*
 * Builds the level 6 scene around a SceneSixManager, with the girl starting in her crib and the
 * boy by the TV. Poses, texts and volumes sit in tables at the top, small builders create the
 * wand, the effects and the kitchen tiger, and BuildLevelSixScene joins them. The house and its
 * fixtures come first because WireHouse passes their lights, switches and chairs to the manager.
 * The wand and both effects start inactive, and the manager holds the pointers through which they
 * are reached later.
 */
#include "scenes/level6.h"

#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/scene_six_manager.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/magic_orb_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/media/particle_system.h"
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
using engine::Transform;
using engine::Vector3;

// Passed on to the player and trigger-volume builders, which take the level number.
constexpr int kLevel = 6;

// The kitchen opens at step 2 and the gaming room, with the bat, at step 13;
// the bathroom and the second room are not used.
constexpr DoorLocks kLocks{
    .kitchenDoor = true, .bathroomDoor = true, .gamingRoomDoor = true, .secondRoomDoor = true};

// Line (6, 2) starts as the ritual counter writes it; line (7, 1) shows with the last step.
const std::vector<ObjectiveGroup> kObjectives = {
    {"A cry from upstairs", {"- Go to the girl in the baby room"}, true, {true}},
    {"Dinner time", {"- Go downstairs to the kitchen"}, false, {true}},
    {"Something smells",
     {"- Take the milk bottle from the worktop", "- Leave the kitchen with the bottle",
      "- Look for something to fight the fire"},
     false,
     {true}},
    {"Fire in the kitchen",
     {"- Take the extinguisher", "- Put out the fire in the oven",
      "- Sit down on the sofa to calm down"},
     false,
     {true}},
    {"Still hungry", {"- Take the milk bottle again"}, false, {true}},
    {"She is not herself",
     {"- Find the magic wand", "- Heal the girl with the wand", "- Put her to bed"},
     false,
     {true}},
    {"Where is the boy?",
     {"- Follow the voices downstairs", "- Take the baseball bat",
      "- Stop the ritual & save baby boy (5 remaining)", "- Sit down on the sofa to rest"},
     false,
     {true}},
    {"Good night?", {"- Check on the babies upstairs", "- Sleep tight"}, false, {true}},
};

const TriggerVolume kVolumes[] = {
    {1, {-5.4f, 3.5f, 1.2f}, {1.6f, 2.0f, 2.8f}},   // near the girl's crib
    {2, {3.75f, 1.0f, 7.4f}, {0.9f, 2.0f, 1.6f}},   // the stairs foot
    {3, {-0.4f, 1.0f, 7.5f}, {2.0f, 2.0f, 1.0f}},   // inside the kitchen door
    {4, {1.8f, 1.0f, 1.25f}, {2.8f, 2.0f, 3.3f}},   // around the ritual table
    {5, {-3.55f, 3.5f, 4.0f}, {4.1f, 2.0f, 2.6f}},  // before the baby-room door
};

constexpr Vector3 kBottleOnTheWorktop{-2.8f, 1.05f, 10.17f};
constexpr Vector3 kExtinguisherInTheFridge{-5.8f, 0.8f, 8.6f};
constexpr Vector3 kBatOnTheRack{-6.1f, 3.5f, 8.0f};
// The wand lies 0.83 above the upper floor at 2.5. It is 0.05 thick, so the surface below it is at
// 3.305.
constexpr Vector3 kWandOnTheDresser{-5.95f, 3.33f, -0.7f};
// The long side is local Z. The 90-degree roll about Z in BuildMagicWand leaves that axis level,
// so the wand lies flat.
constexpr Vector3 kWandSize{0.05f, 0.05f, 0.35f};
// Shared by the tiger and the root above it, as is the yaw, so changing either constant moves both
// together.
constexpr Vector3 kKitchenTiger{-0.8f, 0.0f, 9.0f};
constexpr float kKitchenTigerYaw = 180.0f;

const std::vector<MonsterSpawn> kRitual = {
    {"TigerMonster_L6_Ritual_0", {1.85f, 0, -0.6f}, 0},
    {"TigerMonster_L6_Ritual_1", {3.3f, 0, 0.45f}, -66},
    {"TigerMonster_L6_Ritual_2", {3.3f, 0, 1.75f}, -114},
    {"TigerMonster_L6_Ritual_3", {0.4f, 0, 1.75f}, 114},
    {"TigerMonster_L6_Ritual_4", {0.4f, 0, 0.45f}, 66},
};
// All three stand upstairs, in or beside volume 1 near the crib. They are a separate batch, so the
// ritual counter's five does not include them.
const std::vector<MonsterSpawn> kFinal = {
    {"TigerMonster_L6_Final_0", {-2.75f, 2.5f, 2.3f}, -120},
    {"TigerMonster_L6_Final_1", {-5.8f, 2.5f, 2.7f}, 135},
    {"TigerMonster_L6_Final_2", {-4.6f, 2.5f, 2.0f}, 160},
};

// Creates the wand without a parent, kinematic so that it stays where it is put, and inactive.
// Being inactive and being on the default layer are two separate conditions: showing the object
// alone does not make it interactable.
MagicOrbManaging& BuildMagicWand() {
  GameObject& go = BuildItem(nullptr, "MagicWand", kWandSize);
  // Out of the ray's reach until the girl's scare shows it.
  go.layer = layers::kDefault;
  go.transform().SetPositionAndRotation(kWandOnTheDresser, engine::Euler(0, 0, 90));
  go.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& wand = go.AddComponent<MagicOrbManaging>();
  // The wand keeps both layers so that it can be moved between them. Its starting layer, set
  // above, is neither of the two.
  wand.interactableLayer = layers::kInteractable;
  wand.nonInteractableLayer = layers::kHeld;
  go.SetActive(false);
  return wand;
}

// Creates an effect that is hidden and not yet playing. The caller gets the particle system and
// can reach the object to show through it.
engine::ParticleSystem& BuildEffect(Transform& root, const char* name, const Vector3& position,
                                    const engine::Color& color) {
  GameObject& go = GameObject::Create(name, &root);
  go.transform().SetPosition(position);
  auto& effect = go.AddComponent<engine::ParticleSystem>();
  effect.startColor = color;
  go.SetActive(false);
  return effect;
}

// The kitchen tiger stands under a root of its own: the door scare resets
// that parent's scale before the jump.
GameObject& BuildKitchenTiger(Transform& root) {
  // This root takes the tiger's full pose, so its origin is at the tiger's feet. Without it the
  // tiger's parent would be the house root, and resetting that scale would affect the whole house.
  GameObject& tigerRoot = GameObject::Create("TigerRoot_L6", &root);
  tigerRoot.transform().SetPositionAndRotation(kKitchenTiger,
                                               engine::Euler(0, kKitchenTigerYaw, 0));
  // The tiger itself is returned, not its root; the root is reached as the tiger's parent.
  return BuildMonster(tigerRoot.transform(),
                      {"TigerMonster_L6_Kitchen", kKitchenTiger, kKitchenTigerYaw})
      .gameObject();
}

// The good-night and win cards are separate panels, so the manager can show them one after the
// other. Objective numbers count from 0: line (6, 2) is the ritual counter and (7, 1) is "Sleep
// tight".
void BuildPanels(engine::Scene& scene, SceneSixManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.goodNightPanel = &BuildCard(canvas, "Good Night Panel", "Good night",
                                    "Sleep tight, little ones. Don't let the tigers bite.", false);
  level.levelWinPanel = &BuildCard(canvas, "Level Win Panel", "Level 6 complete",
                                   "You made it through the last night.", false);
  level.introPanel = &BuildCard(canvas, "Intro Panel", "Level 6", "The last night", true);
}

// Passes on fixtures and lights from structs that end with BuildLevelSixScene. Lists are copied
// and the rest are handles to scene objects, so nothing in the manager may point into the structs
// themselves.
void WireHouse(SceneSixManager& level, const HouseObjects& house, const LevelFixtures& fixtures) {
  WireFrameFixtures(level, fixtures);
  level.babyBedScript = fixtures.crib;
  level.babyChairScript = fixtures.highChair;
  level.sofaScript = fixtures.sofa;
  level.ovenScript = fixtures.oven;
  // The field's name does not show it, but this is the fridge, where the extinguisher is placed.
  level.bigTlajaScript = fixtures.fridge;
  level.kitchenLightsSwitcher = fixtures.switches.kitchen;
  level.babyRoomLightSwitcher = fixtures.switches.babyRoom;
  level.livingRoomLights = house.lights.livingCorner.lights;
  level.specialKitchenLight = house.lights.specialKitchenLight;
  // The house has a single entry for the red lights, while the manager takes a list, so it is
  // wrapped in one.
  level.babyRoomRedLights = {house.lights.babyRoomRedLights};
  // A reference to the house's own chair list; the next line copies its entries, so the manager
  // does not depend on it afterwards.
  const auto& chairs = house.furniture.diningChairs;
  level.kitchenTableChairs = {chairs.begin(), chairs.end()};
}

}  // namespace

void BuildLevelSixScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // The crib anchor lies in the reach of volume 1, which belongs to the girl's crib, so the two
  // should be moved together.
  const Transform& bed = *house.anchors.babyInBed;
  BabyBoyManager& girl = BuildBaby(root, "BabyGirl", bed.position(), bed.rotation());
  girl.useBabyGirlModel = true;
  const Transform& tvSpot = *house.anchors.babyOnSofa;
  BabyBoyManager& boy = BuildBaby(root, "BabyBoy", tvSpot.position(), tvSpot.rotation());

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  auto& level = managerObject.AddComponent<SceneSixManager>();
  WireHouse(level, house, fixtures);
  level.girlBabyController = &girl;
  level.boyBabyController = &boy;
  level.milkBottleScript = &BuildMilkBottle("MilkBottle", kBottleOnTheWorktop);
  ExtinguisherManaging& extinguisher = BuildExtinguisher(kExtinguisherInTheFridge);
  // Turned a quarter to lie the right way in the fridge. In level 3 the extinguisher keeps the
  // rotation its builder gives it.
  extinguisher.transform().SetRotation(engine::Euler(0, 90, 0));
  level.fireExtinguisher = &extinguisher;
  level.baseballBatScript = &BuildBaseballBat(kBatOnTheRack);
  level.magicOrbScript = &BuildMagicWand();
  level.FeedMeshManagersList = {
      &BuildFeedMeSign(root, "FeedMeSign1", {-2.9f, 1.6f, 7.02f}, 0.0f),
      &BuildFeedMeSign(root, "FeedMeSign2", {-2.5f, 1.6f, 6.88f}, 180.0f),
  };
  // Near the floor of the kitchen at y 0.5, while the ritual fire below is at 0.94, in the middle
  // of the kRitual ring.
  level.levelFOGVFX =
      &BuildEffect(root, "LevelFogVFX", {-2.5f, 0.5f, 8.9f}, {0.6f, 0.6f, 0.65f, 1});
  level.ritualFireVFX =
      &BuildEffect(root, "RitualFireVFX", {1.85f, 0.94f, 1.1f}, {0.5f, 0.2f, 1.0f, 1});
  level.firstTigerSpawn = &BuildKitchenTiger(root);
  // Both batches start on the default layer. The ritual tigers of level 3 start on the
  // interactable one, so the two levels differ here despite their equal poses.
  level.secondBatchSpawn = BuildMonsterList(root, "SecondBatchSpawn", kRitual, layers::kDefault);
  level.thirdBatchSpawn = BuildMonsterList(root, "ThirdBatchSpawn", kFinal, layers::kDefault);
  // The volumes receive the level number and no pointer to the manager.
  BuildTriggerVolumes(root, kLevel, kVolumes);
  BuildPanels(scene, level);
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerSix>());
}

}  // namespace game
