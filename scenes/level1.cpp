/*
 * Assembles the level 1 scene and connects its manager to the things it refers to. The house comes
 * first, since the fixtures, player, baby and diaper are built from its objects; the
 * SceneOneManager is then added and its fields are filled from those results. Tables at the top
 * hold the objectives, scenery and trigger volumes, and BuildPanels supplies the UI panels once
 * the manager exists.
 */
#include "scenes/level1.h"

#include <string>
#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/hint_managers.h"
#include "gameplay/levels/scene_one_manager.h"
#include "gameplay/levels/trigger_volumes.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "platform/media/audio_source.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "scenes/baby_rig.h"
#include "scenes/hint_popup.h"
#include "scenes/level_fixtures.h"
#include "scenes/level_items.h"
#include "scenes/level_panels.h"
#include "scenes/level_player.h"
#include "scenes/ui_parts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Goes to both the player and the trigger volumes, so the two are built for the same level.
constexpr int kLevel = 1;

// Only the second room is locked; no level-1 step needs it.
constexpr DoorLocks kLocks{.secondRoomDoor = true};

const std::vector<ObjectiveGroup> kObjectives = {
    {"Answer the phone", {}, true},
    {"Feed the baby",
     {"Take the milk bottle from the kitchen", "Give the baby its bottle"},
     false,
     {true}},
    {"Change the baby",
     {"Lay the baby on the changing table", "Take a clean diaper",
      "Put the clean diaper on the baby", "Find the baby", "Hold the baby close"},
     false,
     {true}},
    {"Bedtime",
     {"Put the baby in its crib", "Switch off the baby room light", "Close a door behind you"},
     false,
     {true}},
    {"Some time for you", {"Play a game on the computer upstairs"}, false, {true}},
    {"Find out where that cry came from"},
    {"Bedtime, again",
     {"Put the baby back in its crib", "Switch off the light", "Close a door behind you"},
     false,
     {true}},
    {"Finally, your game", {"Play on the computer again"}, false, {true}},
};

// Names the audio clip given to the manager; the caption below is the text shown for the phone, so
// the two should change together.
const char* const kPhoneMessage = "Level1PhoneMessage";
const char* const kPhoneCaption =
    "\"Hi, it's me. I'm stuck at work until late, so the little one is all yours tonight. "
    "Give him his bottle, change him and put him to bed. And if the house makes strange "
    "noises... it's only an old house. Love you.\"";
const char* const kTutorialText =
    "Walk with the left stick and look around with the right side of the screen. "
    "Aim at things and press Interact to use them; press Drop to let go of what you hold.";

// Toy figures and handprints, drawn only.
const SceneryPiece kBatchOne[] = {
    {"ToyFigure1", {1.2f, 2.5f, 4.4f}, {0.15f, 0.3f, 0.15f}, {0.6f, 0.1f, 0.1f, 1}},
    {"ToyFigure2", {2.5f, 2.5f, 3.2f}, {0.15f, 0.3f, 0.15f}, {0.6f, 0.1f, 0.1f, 1}},
    {"Handprints", {2.7f, 2.5f, 4.8f}, {0.5f, 0.01f, 0.4f}, {0.45f, 0.0f, 0.0f, 1}},
};
// These are on the ground floor, with the handprint 1.4 above it; the first batch is at y 2.5, the
// top of the upper floor.
const SceneryPiece kBatchTwo[] = {
    {"ToyFigure3", {-2.9f, 0.0f, 1.0f}, {0.15f, 0.3f, 0.15f}, {0.3f, 0.1f, 0.5f, 1}},
    {"ToyFigure4", {-0.4f, 0.0f, 1.5f}, {0.15f, 0.3f, 0.15f}, {0.3f, 0.1f, 0.5f, 1}},
    {"WallHandprint", {-1.65f, 1.4f, 0.05f}, {0.4f, 0.4f, 0.01f}, {0.45f, 0.0f, 0.0f, 1}},
};

// Each row reads as a centre and a size. The first spans z 4.5 ± 0.8, so 3.7..5.3, exactly the gap
// between the baby room's north wall and the gaming room's south wall; y 3.5 ± 1 starts at the
// upper floor, 2.5.
const TriggerVolume kVolumes[] = {
    // The corridor in front of the gaming-room door.
    {1, {-3.45f, 3.5f, 4.5f}, {2.1f, 2.0f, 1.6f}},
    // Around the spot where the second scare leaves the baby.
    {2, {-1.4f, 1.0f, 2.05f}, {2.4f, 2.0f, 2.1f}},
};

// Writes straight into the manager's fields, so the manager must exist first. The panels share one
// canvas, and the intro card alone is built with true as its last argument.
void BuildPanels(engine::Scene& scene, SceneOneManager& level) {
  Transform& canvas = ui::MakeCanvas(scene, "Level Canvas", 1).transform();
  level.instructionsPanel = &BuildObjectivesPanel(canvas, kObjectives, level.allGroups);
  level.recordsTextsforUI = {&BuildCaption(canvas, "Phone Caption", kPhoneCaption)};
  level.tutorialPanel = &BuildCard(canvas, "Tutorial Panel", "How to play", kTutorialText, false);
  level.levelWinPanel = &BuildCard(canvas, "Level Win Panel", "Level 1 complete",
                                   "The night is not over yet...", false);
  level.introPanel = &BuildCard(canvas, "Intro Panel", "Level 1", "Babysitting night", true);
}

}  // namespace

void BuildLevelOneScene(engine::Scene& scene) {
  const HouseObjects house = BuildHouse(scene);
  Transform& root = house.root->transform();
  const LevelFixtures fixtures = AddFixtureComponents(house, kLocks);
  BuildLevelPlayer(scene, house.player, kLevel);

  // The anchor is dereferenced at once, so the house must have filled it. Only its pose is passed
  // on, with the root and not the seat as first argument.
  const Transform& seat = *house.anchors.babyInHighChair;
  BabyBoyManager& baby = BuildBaby(root, "BabyBoy", seat.position(), seat.rotation());
  BuildMilkBottle("MilkBottle");
  // Needs the support that AddFixtureComponents put in the fixtures, so it cannot move above that
  // call.
  BuildDiaper(house, *fixtures.diaperSupport);
  BuildTriggerVolumes(root, kLevel, kVolumes);

  GameObject& managerObject = scene.CreateGameObject("Level Manager");
  auto& level = managerObject.AddComponent<SceneOneManager>();
  level.babyController = &baby;
  level.babyBedroomLights = fixtures.switches.babyRoom;
  level.babyChairScript = fixtures.highChair;
  level.babyBedScript = fixtures.crib;
  level.phoneScript = fixtures.phone;
  level.recordedPhoneAudios = {kPhoneMessage};
  WireFrameFixtures(level, fixtures);
  level.batchOneSpawn = BuildScenery(root, "BatchOneSpawn", kBatchOne);
  level.batchTwoSpawn = BuildScenery(root, "BatchTwoSpawn", kBatchTwo);
  // The voice shares the manager's object; its clip is only assigned here, and nothing in this
  // function plays it.
  auto& voice = managerObject.AddComponent<engine::AudioSource>();
  voice.clip = "Level1Tutorial";
  level.tutorialAudioPlayer = &voice;
  BuildPanels(scene, level);
  // The hint manager gets an object of its own, apart from the level manager.
  BuildHintPopUp(scene, scene.CreateGameObject("Hint Manager").AddComponent<HintManagerOne>());
}

}  // namespace game
