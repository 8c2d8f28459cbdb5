/*
 * Builds the level 4 scene, in which a boy and a girl share the house with two bottles, two signs
 * and one tiger. BuildLevelFourScene makes the house first, since its root and anchors place the
 * babies, and adds the fixture components that the LevelFourManager is wired to. Babies and
 * bottles are built before the manager and passed to it by address, while signs, tiger and panels
 * are created as its fields are filled. The scene starts with the second bottle hidden.
 */
#include "scenes/level4.h"

#include <string>
#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/level_four_manager.h"
#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/physics/box_collider.h"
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

// Passed to the player and trigger-volume builders. The build index of this scene is 5, not 4.
constexpr int kLevel = 4;

// The bathroom opens 0.75 s after step 3, the second room at step 13 and the
// gaming room with the door scare (or step 15).
constexpr DoorLocks kLocks{.bathroomDoor = true, .gamingRoomDoor = true, .secondRoomDoor = true};

const std::vector<ObjectiveGroup> kObjectives = {
    {"A hungry little girl",
     {"Take the milk bottle from the kitchen", "Feed the girl in her high chair"},
     true,
     {true}},
    {"Fresh and clean", {"Lay a baby on the changing table"}, false, {true}},
    {"Where did he go?",
     {"Go upstairs", "Look in the bathroom", "Pick up the boy",
      "Bring him down to watch TV on the sofa"},
     false,
     {true}},
    {"She wants more",
     {"Take the other milk bottle", "Switch the kitchen light back on", "Feed the girl"},
     false,
     {true}},
    {"Bedtime",
     {"Put a baby in the crib", "Switch off a light", "Close a door behind you"},
     false,
     {true}},
    {"Someone is upstairs", {"Go to the hall upstairs"}, false, {true}},
    {"Find the boy", {"Pick up the boy in the second room"}, false, {true}},
    {"Some time for you", {"Play on the computer"}, false, {true}},
};

// Rows hold an id, a centre and a full size. The stairs volume is centred at y 1.0 and covers 0 to
// 2, while the upstairs ones are centred at 3.5 and cover 2.5 to 4.5. A volume with the wrong
// centre height would sit on the other floor.
const TriggerVolume kVolumes[] = {
    // The stairs foot: the only way up.
    {1, {3.75f, 1.0f, 7.4f}, {0.9f, 2.0f, 1.6f}},
    // The bathroom, around the boy.
    {2, {0.15f, 3.5f, 0.4f}, {3.5f, 2.0f, 4.4f}},
    // The hall in front of the second-room door, covering every point it opens from.
    {3, {0.85f, 3.5f, 5.75f}, {4.7f, 2.0f, 1.7f}},
};

constexpr Vector3 kSecondaryBottle{-2.4f, 1.05f, 10.17f};
// The y of 2.5 is the upper floor's level, so the tiger's pivot is at its feet.
constexpr Vector3 kTigerPivot{2.6f, 2.5f, 8.6f};

// Fills three panel fields of the manager and hands its allGroups to the objectives builder, so
// the manager must exist by now.
void BuildPanels(engine::Scene& scene, LevelFourManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.levelWinPanel = &BuildCard(canvas, "Level Win Panel", "Level 4 complete",
                                   "Two babies asleep. Or so it seems...", false);
  level.introPanel =
      &BuildCard(canvas, "Intro Panel", "Level 4", "Two babies, one long night", true);
}

}  // namespace

void BuildLevelFourScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // The anchors are transforms that belong to the house, so moving the sofa or chair spot there
  // also moves the baby's starting pose.
  const Transform& tvSpot = *house.anchors.babyOnSofa;
  BabyBoyManager& boy = BuildBaby(root, "BabyBoy", tvSpot.position(), tvSpot.rotation());
  const Transform& seat = *house.anchors.babyInHighChair;
  BabyBoyManager& girl = BuildBaby(root, "BabyGirl", seat.position(), seat.rotation());
  // Both babies come from the same builder; this flag is what sets the girl apart.
  girl.useBabyGirlModel = true;
  BuildMilkBottle("MilkBottle");
  MilkBottleManaging& secondaryBottle = BuildMilkBottle("SecondaryMilkBottle", kSecondaryBottle);
  // Hidden from the start. The manager keeps its own pointer to this bottle and can still reach it
  // while it is inactive.
  secondaryBottle.gameObject().SetActive(false);
  BuildTriggerVolumes(root, kLevel, kVolumes);

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  auto& level = managerObject.AddComponent<LevelFourManager>();
  level.boyBabyController = &boy;
  level.girlBabyController = &girl;
  level.sofaScript = fixtures.sofa;
  level.babyChairScript = fixtures.highChair;
  level.secondaryMilkBottle = &secondaryBottle;
  // The signs hang on the two faces of one wall, at z 7.02 and 6.88, and their yaws of 0 and 180
  // turn them away from each other.
  level.FeedMeshManagersList = {
      &BuildFeedMeSign(root, "FeedMeSign1", {-2.9f, 1.6f, 7.02f}, 0.0f),
      &BuildFeedMeSign(root, "FeedMeSign2", {-2.5f, 1.6f, 6.88f}, 180.0f),
  };
  level.kitchenLightsSwitcher = fixtures.switches.kitchen;
  level.mainAreaLightsSwitcher = fixtures.switches.mainArea;
  level.firstTigerSpawn =
      &BuildMonster(root, {"TigerMonster_L4_Scare", kTigerPivot, 0.0f}).gameObject();
  WireFrameFixtures(level, fixtures);
  BuildPanels(scene, level);
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerFour>());
}

}  // namespace game
