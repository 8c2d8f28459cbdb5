/*
 * Builds the level 5 scene around a SceneFiveManager: a boy by the TV, a girl in her high chair,
 * every door locked, and the props and tigers that the steps call for. The tables hold texts,
 * poses and volumes, and BuildLevelFiveScene turns them into objects in dependency order. The
 * house gives the anchors and furniture, the fixtures are added to it, and the manager is then
 * wired to both. Its lists mix objects made here with pieces of the house, so what it switches off
 * is not all owned by this level.
 */
#include "scenes/level5.h"

#include <string>
#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/scene_five_manager.h"
#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/media/particle_system.h"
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

// The level number for the player and trigger-volume builders; the build index is 6.
constexpr int kLevel = 5;

// Every door is locked: the script opens each room at the step that needs it.
constexpr DoorLocks kLocks{.kitchenDoor = true,
                           .changingRoomDoor = true,
                           .babyRoomDoor = true,
                           .bathroomDoor = true,
                           .gamingRoomDoor = true,
                           .secondRoomDoor = true};

// Line (2, 1) starts as the tiger counter writes it.
const std::vector<ObjectiveGroup> kObjectives = {
    {"Answer the phone", {}, true},
    {"Milk for the little ones",
     {"- Take the milk bottle from the kitchen", "- Turn a light back on", "- Grab the milk bottle",
      "- Get out of the kitchen"},
     false,
     {true}},
    {"Where are the babies?",
     {"- Take the baseball bat from the gaming room",
      "- Find & Defeat the hidden Monster Tigers (5 remaining)"},
     false,
     {true}},
    {"They are back", {"- Take the milk bottle", "- Feed the hungry girl"}, false, {true}},
    {"A fresh diaper",
     {"- Lay a baby on the changing table", "- Take a clean diaper", "- Change the girl's diaper"},
     false,
     {true}},
    {"Where did she go?", {"- Look for the girl upstairs"}, false, {true}},
    {"Someone is crying", {"- Go to the boy by the TV"}, false, {true}},
    {"Some time for you", {"- Play on the computer upstairs"}, false, {true}},
};

// One recording with one caption; each goes into the manager as a list with a single entry.
const char* const kPhoneMessage = "Level5PhoneMessage";
const char* const kPhoneCaption =
    "\"It's me. Listen: whatever you hear tonight, keep the babies close. Make them a bottle, "
    "the kitchen is open now. And don't let them out of your sight.\"";

// A spot on the kitchen worktop. The bottle's x differs from level to level, while y 1.05 and z
// 10.17 stay the same.
constexpr Vector3 kBottleStart{-2.5f, 1.05f, 10.17f};
// On the upper floor, 1.0 above its level of 2.5.
constexpr Vector3 kBatOnRack{-6.1f, 3.5f, 8.0f};
constexpr Vector3 kDisappearVFX{-4.95f, 1.0f, -1.15f};

// Kept out of kHiddenTigers because the manager holds this tiger in a field of its own,
// firstTigerSpawn.
const MonsterSpawn kKitchenTiger{"TigerMonster_L5_Kitchen", {-5.6f, 0, 7.5f}, 45};
// Tigers on both floors: y 2.5 is upstairs and 0 is downstairs. The number of rows must match the
// "(5 remaining)" in kObjectives, so adding a tiger means changing that text too. The kitchen and
// vanishing tigers are separate spawns and are not part of the five.
const std::vector<MonsterSpawn> kHiddenTigers = {
    {"TigerMonster_L5_Hidden_0", {-5.0f, 2.5f, 9.8f}, 135},  // gaming room
    {"TigerMonster_L5_Hidden_1", {-0.9f, 2.5f, 0.3f}, 0},    // bathroom
    {"TigerMonster_L5_Hidden_2", {-2.9f, 2.5f, 2.2f}, -90},  // baby room
    {"TigerMonster_L5_Hidden_3", {0.1f, 0, 9.3f}, -90},      // kitchen
    {"TigerMonster_L5_Hidden_4", {-5.7f, 0, 1.3f}, 135},     // changing room
};
const MonsterSpawn kVanishTiger{"TigerMonster_L5_Vanish", {-5.85f, 0, -0.2f}, 90};

// Drawn only, on the baby-room floor clear of the ways to the crib.
const SceneryPiece kBabyToys[] = {
    {"ToyBlocks", {-4.9f, 2.5f, 2.9f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.4f, 0.9f, 1}},
    {"ToyTruck", {-3.3f, 2.5f, 0.6f}, {0.3f, 0.15f, 0.15f}, {0.9f, 0.7f, 0.1f, 1}},
    {"ToyBall", {-5.9f, 2.5f, 2.2f}, {0.2f, 0.2f, 0.2f}, {0.9f, 0.2f, 0.3f, 1}},
};

// Rows hold an id, a centre and a full size. Row 1 spans z 5.6 to 6.9 and so stops at the wall,
// whose outer face carries a sign at z 6.88; a deeper box would also catch a player inside the
// kitchen. Ids belong to a level: this same box has id 3 in level 3.
const TriggerVolume kVolumes[] = {
    // Just outside the kitchen door.
    {1, {-0.25f, 1.0f, 6.25f}, {2.3f, 2.0f, 1.3f}},
    // The stairs foot.
    {2, {3.75f, 1.0f, 7.4f}, {0.9f, 2.0f, 1.6f}},
    // Around the boy's TV spot.
    {3, {-1.4f, 1.0f, 2.05f}, {2.4f, 2.0f, 2.1f}},
};

// Builds the panels on one canvas and stores them in the manager. The group and line numbers used
// for the objectives count from 0: line (2, 1) is the tiger counter under "Where are the babies?".
// Adding a line before it would shift that number.
void BuildPanels(engine::Scene& scene, SceneFiveManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.recordsTextsforUI = {&BuildCaption(canvas, "Phone Caption", kPhoneCaption)};
  // Built as a caption like the phone text, but kept in its own field so that it can be shown
  // separately.
  level.weGotYourBabiesCanvas =
      &BuildCaption(canvas, "We Got Your Babies", "WE GOT YOUR BABIES. COME AND FIND US.");
  level.levelWinPanel = &BuildCard(canvas, "Level Win Panel", "Level 5 complete",
                                   "Both babies are home. Something is still watching.", false);
  level.introPanel = &BuildCard(canvas, "Intro Panel", "Level 5", "Keep them close", true);
}

// Returns the particle system, although it is the object that is hidden. Play is not called here,
// so showing the effect takes both the object and its particles.
engine::ParticleSystem& BuildDisappearVFX(Transform& root) {
  GameObject& go = GameObject::Create("DisappearVFX", &root);
  go.transform().SetPosition(kDisappearVFX);
  auto& effect = go.AddComponent<engine::ParticleSystem>();
  effect.startColor = {0.5f, 0.2f, 1.0f, 1};
  go.SetActive(false);
  return effect;
}

// Hands the manager the fixtures it works with. They must come from AddFixtureComponents, which
// has to run first.
void WireHouse(SceneFiveManager& level, const LevelFixtures& fixtures) {
  WireFrameFixtures(level, fixtures);
  level.phoneScript = fixtures.phone;
  level.babyChairScript = fixtures.highChair;
  level.babyBedScript = fixtures.crib;
  level.sofaScript = fixtures.sofa;
  level.kitchenLightSwitcher = fixtures.switches.kitchen;
}

}  // namespace

void BuildLevelFiveScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // The boy starts at the house's sofa anchor, and volume 3 in kVolumes surrounds that spot. If
  // the anchor moves, the volume has to follow.
  const Transform& tvSpot = *house.anchors.babyOnSofa;
  BabyBoyManager& boy = BuildBaby(root, "BabyBoy", tvSpot.position(), tvSpot.rotation());
  const Transform& seat = *house.anchors.babyInHighChair;
  BabyBoyManager& girl = BuildBaby(root, "BabyGirl", seat.position(), seat.rotation());
  girl.useBabyGirlModel = true;
  BuildTriggerVolumes(root, kLevel, kVolumes);

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  // The component exists from here on, but its fields are filled one by one below, so it can use
  // them only once this function is done.
  auto& level = managerObject.AddComponent<SceneFiveManager>();
  WireHouse(level, fixtures);
  level.boyBabyController = &boy;
  level.girlBabyController = &girl;
  level.recordedPhoneAudios = {kPhoneMessage};
  level.milkBottleScript = &BuildMilkBottle("MilkBottle", kBottleStart);
  // The diaper is placed from the house and the diaper support, so this needs the finished
  // fixtures and a support that is present.
  level.diaperScript = &BuildDiaper(house, *fixtures.diaperSupport);
  level.baseballBatScript = &BuildBaseballBat(kBatOnRack);
  level.FeedMeshManagersList = {
      &BuildFeedMeSign(root, "FeedMeSign1", {-2.9f, 1.6f, 7.02f}, 0.0f),
      &BuildFeedMeSign(root, "FeedMeSign2", {-2.5f, 1.6f, 6.88f}, 180.0f),
  };
  // The toys are the first entries of the list, and the loop below runs before the house pieces
  // are added. Only the toys are therefore switched on, while the crib mobile and the rug keep the
  // state the house gave them.
  level.allStuffToDeactivate = BuildScenery(root, "BabyToys", kBabyToys);
  for (const engine::Ref<GameObject>& toy : level.allStuffToDeactivate) toy->SetActive(true);
  level.allStuffToDeactivate.push_back(house.furniture.cribMobile);
  level.allStuffToDeactivate.push_back(house.furniture.rug);
  // The manager expects a list of effects; this level supplies one.
  level.disappearVFXs = {&BuildDisappearVFX(root)};
  level.firstTigerSpawn = &BuildMonster(root, kKitchenTiger).gameObject();
  // Hidden tigers start on the default layer, not the interactable one.
  level.batchTwoSpawn = BuildMonsterList(root, "BatchTwoSpawn", kHiddenTigers, layers::kDefault);
  level.thirdTigerSpawn = &BuildMonster(root, kVanishTiger).gameObject();
  BuildPanels(scene, level);
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerFive>());
}

}  // namespace game
