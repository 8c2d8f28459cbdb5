/*
 * Assembles the level 2 scene in an order that follows its dependencies: house, fixtures, player,
 * baby and items, trigger volumes, then the SceneTwoManager and the monsters it refers to.
 * Monsters are built one at a time through the Monster helper and kept in the manager as object
 * references. The panels and the hint pop-up come last.
 */
#include "scenes/level2.h"

#include <string>
#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/scene_two_manager.h"
#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/media/mesh_renderer.h"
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

constexpr int kLevel = 2;

// The kitchen opens at load; the others as the script needs them.
constexpr DoorLocks kLocks{.changingRoomDoor = true,
                           .babyRoomDoor = true,
                           .bathroomDoor = true,
                           .gamingRoomDoor = true,
                           .secondRoomDoor = true};

const std::vector<ObjectiveGroup> kObjectives = {
    {"Dinner time",
     {"Take the milk bottle from the kitchen", "Get the lights back on",
      "Feed the baby in its high chair"},
     true,
     {true}},
    {"A clean diaper",
     {"Lay the baby on the changing table", "Take a clean diaper",
      "Find where that thing hid the diaper", "Put the clean diaper on the baby"},
     false,
     {true}},
    {"Bedtime",
     {"Put the baby in its crib", "Switch off a light", "Close a door behind you"},
     false,
     {true}},
    {"Your evening", {"Relax in front of the TV"}, false, {true}},
};

// All three start inside the kitchen, x -6.2..0.6 and z 7.0..10.8, on the ground floor. Their
// order here is their order in batchTwoSpawn.
const MonsterSpawn kFirstWave[] = {
    {"TigerMonster_L2_W1_0", {-5.6f, 0.0f, 7.5f}, 45.0f},
    {"TigerMonster_L2_W1_1", {-3.4f, 0.0f, 7.5f}, 0.0f},
    {"TigerMonster_L2_W1_2", {0.1f, 0.0f, 9.5f}, -90.0f},
};
// Starts inside the changing room, x -6.2..-3.5 and z -1.8..1.9, behind a door that kLocks lists.
constexpr MonsterSpawn kThief{"TigerMonster_L2_Thief", {-4.2f, 0.0f, -0.3f}, -90.0f};
// In the baby room on the upper floor, hence y 2.5. It is the only spawn with a fourth value; the
// others take the default.
constexpr MonsterSpawn kUnderBed{"TigerMonster_L2_UnderBed", {-3.05f, 2.5f, -1.1f}, -34.0f, 0.28f};
// Stands within the second trigger volume below, which spans x 0..3.2 and z 3.0..6.5.
constexpr MonsterSpawn kScare{"TigerMonster_L2_Scare", {1.2f, 0.0f, 4.8f}, 180.0f};

// Toy figures and a handprint in the kitchen, drawn only.
const SceneryPiece kBatchOne[] = {
    {"ToyFigureWorktop1", {-3.0f, 0.95f, 10.4f}, {0.15f, 0.3f, 0.15f}, {0.6f, 0.1f, 0.1f, 1}},
    {"ToyFigureWorktop2", {-2.2f, 0.95f, 10.5f}, {0.15f, 0.3f, 0.15f}, {0.6f, 0.1f, 0.1f, 1}},
    {"FloorHandprint", {-5.0f, 0.0f, 7.4f}, {0.5f, 0.01f, 0.4f}, {0.45f, 0.0f, 0.0f, 1}},
};

// Read as centre and size, the first row spans z 3.75 ± 0.85, so 2.9..4.6, around a wall at
// 3.6..3.7. Its x range, -4.1..-2.8, is wider than the doorway's -3.9..-3.0, so nobody can pass
// through the doorway beside the volume.
const TriggerVolume kVolumes[] = {
    // Across the baby-room doorway, both sides: crossed before the big bed can be aimed at.
    {2, {-3.45f, 3.5f, 3.75f}, {1.3f, 2.0f, 1.7f}},
    // The main area between the changing room and the foot of the stairs.
    {3, {1.6f, 1.0f, 4.75f}, {3.2f, 2.0f, 3.5f}},
};

// Takes the owning object of what BuildMonster returns, since the manager stores GameObject
// references.
Ref<GameObject> Monster(Transform& root, const MonsterSpawn& spawn) {
  return &BuildMonster(root, spawn).gameObject();
}

// Fills the manager's panel fields, so it needs a live manager; no tutorial card or phone caption
// is built for this level.
void BuildPanels(engine::Scene& scene, SceneTwoManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.levelWinPanel =
      &BuildCard(canvas, "Level Win Panel", "Level 2 complete",
                 "Whatever lives in this house has not finished with you.", false);
  level.introPanel = &BuildCard(canvas, "Intro Panel", "Level 2", "Another night alone", true);
}

}  // namespace

void BuildLevelTwoScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // Must not be null by now, as it is dereferenced at once; the baby starts at this anchor's
  // position and rotation.
  const Transform& seat = *house.anchors.babyInHighChair;
  BabyBoyManager& baby = BuildBaby(root, "BabyBoy", seat.position(), seat.rotation());
  BuildMilkBottle("MilkBottle");
  // The reference is kept because the manager needs the diaper too, in diaperScripto.
  DiaperManaging& diaper = BuildDiaper(house, *fixtures.diaperSupport);
  BuildTriggerVolumes(root, kLevel, kVolumes);

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  auto& level = managerObject.AddComponent<SceneTwoManager>();
  level.babyController = &baby;
  level.babyChairScript = fixtures.highChair;
  level.bigBed = fixtures.bigBed;
  level.diaperScripto = &diaper;
  level.kitchenLights = fixtures.switches.kitchen;
  WireFrameFixtures(level, fixtures);
  level.batchOneSpawn = BuildScenery(root, "BatchOneSpawn", kBatchOne);
  // Parent for the wave's monsters alone; the three single ones below go straight under the root
  // and into fields of their own.
  GameObject& wave = GameObject::Create("BatchTwoSpawn", &root);
  for (const MonsterSpawn& spawn : kFirstWave) {
    level.batchTwoSpawn.push_back(Monster(wave.transform(), spawn));
  }
  level.thirdMonster = Monster(root, kThief);
  level.fourthMonster = Monster(root, kUnderBed);
  level.fifthMonster = Monster(root, kScare);
  BuildPanels(scene, level);
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerTwo>());
}

}  // namespace game
