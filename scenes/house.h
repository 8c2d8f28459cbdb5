#pragma once

#include <array>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Camera;
class CharacterController;
class Light;
}  // namespace engine

namespace game {

// The house's physics layers; every other layer is unused.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kTriggers = 2;
inline constexpr int kInteractable = 8;
inline constexpr int kPlayer = 9;
inline constexpr int kParked = 10;
inline constexpr int kBabySensor = 11;
inline constexpr int kHeld = 12;
}  // namespace layers

// A hinged door: the pivot sits on the hinge and carries the panel's collider,
// so that the door component goes on this object.
struct HouseDoor {
  engine::Ref<engine::GameObject> door;
  engine::Vector3 closedRotValues{0.0f};
  engine::Vector3 openedRotValues{0.0f};
};

struct HouseDoors {
  HouseDoor kitchenDoor, changingRoomDoor, babyRoomDoor, bathroomDoor, gamingRoomDoor,
      secondRoomDoor;
};

// Furniture and fixtures. The objects that take a prop component carry that
// prop's colliders themselves.
struct HouseFurniture {
  engine::Ref<engine::GameObject> changingTable, diaperSupport;
  engine::Ref<engine::GameObject> crib, cribOverlapCenter, cribMobile, bigBed, floorCushion,
      dresser;
  engine::Ref<engine::GameObject> highChair, outsideChair;
  engine::Ref<engine::GameObject> sofa, rug, tvStand, tvScreen, sideTable, diningTable, hallTable,
      phone;
  std::array<engine::Ref<engine::GameObject>, 4> diningChairs;
  engine::Ref<engine::GameObject> worktop, oven, ovenDoor, ovenInterior, bench, fridgeBody,
      fridgeDoor;
  engine::Ref<engine::GameObject> pcDesk, gamingPC, gamingMonitor, batRack;
  engine::Ref<engine::GameObject> platformBed, wardrobe, bathStrip, toilet, washbasin;

  // Local rotations of the hinged parts.
  static constexpr engine::Vector3 ovenDoorClosed{-90, 0, 0}, ovenDoorOpen{-25, 0, 0};
  static constexpr engine::Vector3 fridgeDoorClosed{0, -90, 0}, fridgeDoorOpen{0, 0, 0};
};

// A light switch and the lights it controls.
struct HouseRoomLights {
  engine::Ref<engine::GameObject> lightSwitch;
  std::vector<engine::Ref<engine::Light>> lights;
};

struct HouseLights {
  // kitchen.lights are also the level scripts' kitchen lights, livingCorner.lights
  // their living-room lights.
  HouseRoomLights kitchen, changingRoom, livingCorner, mainArea, babyRoom, upperHall, gamingRoom,
      bathroom, secondRoom;
  engine::Ref<engine::Light> specialKitchenLight;     // intensity 0 at load
  engine::Ref<engine::GameObject> babyRoomRedLights;  // hidden
  engine::Ref<engine::Light> specialRitualSpotLight;  // hidden
};

struct HousePlayer {
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::GameObject> camera;  // "PlayerCamera", the player's first child
  engine::Ref<engine::Camera> cameraComponent;
  engine::Ref<engine::Transform> milkBottlePos, babyPos, diaperPos, monsterPos, scaryMonsterPos,
      bearToyPos, extinguisherPos, baseballBatPos;
};

// Places where components and scripts put the babies, the player and the
// items. Those given relative to a fixture are its children.
struct HouseAnchors {
  engine::Ref<engine::Transform> playerStart;
  engine::Ref<engine::Transform> babyInBed, babyOnChangingTable, babyInOven, babyInHighChair,
      babyInOutsideChair, babyOnSofa;
  engine::Ref<engine::Transform> diaperOnSupport, bearToyInBed;
  engine::Ref<engine::Transform> sofaSeat, pcSeat, underBigBed, outOfBigBed;
  engine::Ref<engine::Transform> firstScare, secondScare;                   // level 1
  engine::Ref<engine::Transform> diaperUnderBed, jumpScareDrop;             // level 2
  engine::Ref<engine::Transform> bearInOven, babyOnCushion, ritualFloat;    // level 3
  engine::Ref<engine::Transform> ritualTable;                               // levels 3 and 6
  engine::Ref<engine::Transform> boyInBathroom, boyOnPlatformBed;           // level 4
  engine::Ref<engine::Transform> bottleAmbush, farPositionA, farPositionB;  // level 5
  engine::Ref<engine::Transform> boyOnBench, bottleReveal, girlScare, girlScarePlayer,
      ritualFloatLow, finalGirl, finalBoy, finalScarePlayer;  // level 6
};

struct HouseObjects {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> stairsTrigger;
  HouseDoors doors;
  HouseFurniture furniture;
  HouseLights lights;
  HousePlayer player;
  HouseAnchors anchors;
};

// Builds the shared house of every level scene under one root at the origin,
// and sets the collision matrix of its layers.
HouseObjects BuildHouse(engine::Scene& scene);

}  // namespace game
