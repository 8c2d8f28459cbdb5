/*
 * Turns the bare objects of the house into working fixtures by attaching gameplay components to
 * them and collecting references in one LevelFixtures. AddFixtureComponents runs first and
 * delegates doors, switches, screens, oven and phone to the local helpers; the lock flags are the
 * only input besides the house. Objects that refer to each other are built in dependency order, so
 * a video player exists before the sofa or PC that points at it. WireFrameFixtures then copies the
 * doors and players into a level manager.
 */
#include "scenes/level_fixtures.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/big_bed_managing.h"
#include "gameplay/props/changing_table_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/gaming_pc_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/phone_managing.h"
#include "gameplay/props/rotate_self.h"
#include "gameplay/props/sofa_managing.h"
#include "gameplay/props/tlaja_managing.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/physics/box_collider.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// A world position, not an offset from the oven: if the house layout moves the oven, this has to
// be changed with it.
constexpr engine::Vector3 kOvenFire{-4.15f, 0.45f, 10.3f};

// Only the lock state varies by level. The two rotations come from the house, so each door keeps
// its own swing, and both layers are the same for all six.
DoorManaging& AddDoor(const HouseDoor& house, bool locked) {
  auto& door = house.door->AddComponent<DoorManaging>();
  door.isLocked = locked;
  door.isCloseable = true;
  door.afterOpenLayer = layers::kParked;
  door.defaultLayer = layers::kInteractable;
  door.closedRotValues = house.closedRotValues;
  door.openedRotValues = house.openedRotValues;
  return door;
}

// The result is filled by position, so the order here must match the member order of LevelDoors.
// All six members have one type, so two swapped entries would still compile and a script would
// then drive the wrong door.
LevelDoors AddDoors(const HouseDoors& house, const DoorLocks& locks) {
  return {&AddDoor(house.kitchenDoor, locks.kitchenDoor),
          &AddDoor(house.changingRoomDoor, locks.changingRoomDoor),
          &AddDoor(house.babyRoomDoor, locks.babyRoomDoor),
          &AddDoor(house.bathroomDoor, locks.bathroomDoor),
          &AddDoor(house.gamingRoomDoor, locks.gamingRoomDoor),
          &AddDoor(house.secondRoomDoor, locks.secondRoomDoor)};
}

// The room's own light list is handed to its switch, which ties one switch to one group of lights.
LightSwitcherManaging* AddSwitch(const HouseRoomLights& room) {
  auto& lightSwitch = room.lightSwitch->AddComponent<LightSwitcherManaging>();
  lightSwitch.lightsControlled = room.lights;
  return &lightSwitch;
}

// Positional like AddDoors: the nine entries follow the declaration order of LevelSwitches, and
// the compiler can't catch a swap.
LevelSwitches AddSwitches(const HouseLights& lights) {
  return {
      AddSwitch(lights.kitchen),    AddSwitch(lights.changingRoom), AddSwitch(lights.livingCorner),
      AddSwitch(lights.mainArea),   AddSwitch(lights.babyRoom),     AddSwitch(lights.upperHall),
      AddSwitch(lights.gamingRoom), AddSwitch(lights.bathroom),     AddSwitch(lights.secondRoom)};
}

// The clip plays onto the screen's own mesh, so the object must already carry its MeshRenderer
// when this is called.
engine::VideoPlayer& AddScreen(GameObject& screen, const char* clip) {
  auto& video = screen.AddComponent<engine::VideoPlayer>();
  video.clip = clip;
  video.targetRenderer = screen.GetComponent<engine::MeshRenderer>();
  return video;
}

// The door and the interior collider are taken from the house; only the fire is created here, as a
// child of the oven.
OvenManaging& AddOven(const HouseFurniture& f) {
  auto& oven = f.oven->AddComponent<OvenManaging>();
  oven.ovenDoorTR = &f.ovenDoor->transform();
  oven.interiorBoxCol = f.ovenInterior->GetComponent<engine::BoxCollider>();
  GameObject& fire = GameObject::Create("OvenFire", &f.oven->transform());
  // Set in world space although the fire has a parent, so the oven's own position and rotation
  // don't shift the flames at build time.
  fire.transform().SetPosition(kOvenFire);
  auto& flames = fire.AddComponent<engine::ParticleSystem>();
  flames.startColor = {1.0f, 0.45f, 0.1f, 1};
  oven.ovenFireVFX = &flames;
  return oven;
}

// The audio source and the animator go on first, so both are already on the object when
// PhoneManaging is added.
PhoneManaging& AddPhone(GameObject& phoneObject) {
  phoneObject.AddComponent<engine::AudioSource>();
  phoneObject.AddComponent<engine::Animator>();
  auto& phone = phoneObject.AddComponent<PhoneManaging>();
  phone.ringSong = "PhoneRing";
  return phone;
}

}  // namespace

// Call it once per house: the house is passed as const, but its objects are changed through their
// pointers, and a second call would run every AddComponent on them again.
LevelFixtures AddFixtureComponents(const HouseObjects& house, const DoorLocks& locks) {
  const HouseFurniture& f = house.furniture;
  LevelFixtures fixtures;
  fixtures.doors = AddDoors(house.doors, locks);
  fixtures.switches = AddSwitches(house.lights);

  fixtures.changingTable = &f.changingTable->AddComponent<ChangingTableManaging>();
  // Parked while a diaper lies on it, and on levels without one.
  f.diaperSupport->layer = layers::kParked;
  // The diaper link stays unset here. BuildDiaper fills it on levels that have a diaper, using the
  // reference stored in the fixtures.
  auto& support = f.diaperSupport->AddComponent<DiaperSupportManaging>();
  support.interactLayer = layers::kInteractable;
  support.onDiaperOnLayer = layers::kParked;
  fixtures.diaperSupport = &support;

  auto& crib = f.crib->AddComponent<BabyBedManaging>();
  crib.afterPuttingBabyLayer = layers::kParked;
  crib.overlapCenterTR = &f.cribOverlapCenter->transform();
  // A mask with one bit per layer, not a layer number: layers 0 and 6, for instance, would give 1
  // | 64 = 65.
  crib.overlapLayerMask = (1 << layers::kDefault) | (1 << layers::kInteractable);
  fixtures.crib = &crib;
  f.cribMobile->AddComponent<Rotate_self>();
  fixtures.bigBed = &f.bigBed->AddComponent<BigBedManaging>();
  fixtures.highChair = &f.highChair->AddComponent<BabyChairManaging>();
  fixtures.outsideChair = &f.outsideChair->AddComponent<BabyChairManaging>();

  // Built before the sofa, which shares this same player instead of owning another.
  fixtures.tvVideoPlayer = &AddScreen(*f.tvScreen, "TvProgramme");
  auto& sofa = f.sofa->AddComponent<SofaManaging>();
  sofa.tvGameVideoPlayer = fixtures.tvVideoPlayer;
  fixtures.sofa = &sofa;
  fixtures.phone = &AddPhone(*f.phone);
  fixtures.oven = &AddOven(f);
  // The component sits on the door itself, so doorTR is its own transform, unlike the oven, whose
  // door is a separate object.
  auto& fridge = f.fridgeDoor->AddComponent<TlajaManaging>();
  fridge.doorTR = &f.fridgeDoor->transform();
  fixtures.fridge = &fridge;

  // The monitor carries the player and the PC only refers to it, so this line must precede the
  // PC's setup.
  fixtures.gamingVideoPlayer = &AddScreen(*f.gamingMonitor, "GamingScreen");
  auto& pc = f.gamingPC->AddComponent<GamingPCManaging>();
  pc.gamingPCVideoPlyr = fixtures.gamingVideoPlayer;
  pc.interactLayer = layers::kInteractable;
  pc.afterSittingLayer = layers::kParked;
  fixtures.gamingPC = &pc;
  return fixtures;
}

// Assigns by name, so the order is free here, unlike in AddDoors. Other fixtures, such as the crib
// or the phone, are not passed on and have to be taken from `fixtures` by the caller.
void WireFrameFixtures(LevelManagerBase& level, const LevelFixtures& fixtures) {
  level.kitchenDoor = fixtures.doors.kitchenDoor;
  level.changingRoomDoor = fixtures.doors.changingRoomDoor;
  level.babyRoomDoor = fixtures.doors.babyRoomDoor;
  level.gamingRoomDoor = fixtures.doors.gamingRoomDoor;
  level.bathroomDoor = fixtures.doors.bathroomDoor;
  level.secondRoomDoor = fixtures.doors.secondRoomDoor;
  level.tvVideoPlayer = fixtures.tvVideoPlayer;
  level.gamingVideoPlayer = fixtures.gamingVideoPlayer;
}

}  // namespace game
