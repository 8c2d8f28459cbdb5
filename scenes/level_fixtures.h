#pragma once

#include <array>

#include "platform/engine/object.h"
#include "scenes/house.h"

namespace engine {
class VideoPlayer;
}

namespace game {

class LevelManagerBase;

class BabyBedManaging;
class BabyChairManaging;
class BigBedManaging;
class ChangingTableManaging;
class DiaperSupportManaging;
class DoorManaging;
class GamingPCManaging;
class LightSwitcherManaging;
class OvenManaging;
class PhoneManaging;
class SofaManaging;
class TlajaManaging;

// The doors of the house that a level locks at load.
struct DoorLocks {
  bool kitchenDoor = false, changingRoomDoor = false, babyRoomDoor = false, bathroomDoor = false,
       gamingRoomDoor = false, secondRoomDoor = false;
};

struct LevelDoors {
  engine::Ref<DoorManaging> kitchenDoor, changingRoomDoor, babyRoomDoor, bathroomDoor,
      gamingRoomDoor, secondRoomDoor;
};

struct LevelSwitches {
  engine::Ref<LightSwitcherManaging> kitchen, changingRoom, livingCorner, mainArea, babyRoom,
      upperHall, gamingRoom, bathroom, secondRoom;
};

// The components of the house's fixtures, the same in every level scene.
struct LevelFixtures {
  LevelDoors doors;
  LevelSwitches switches;
  engine::Ref<ChangingTableManaging> changingTable;
  engine::Ref<DiaperSupportManaging> diaperSupport;
  engine::Ref<BabyBedManaging> crib;
  engine::Ref<BigBedManaging> bigBed;
  engine::Ref<BabyChairManaging> highChair, outsideChair;
  engine::Ref<SofaManaging> sofa;
  engine::Ref<PhoneManaging> phone;
  engine::Ref<OvenManaging> oven;
  engine::Ref<TlajaManaging> fridge;
  engine::Ref<GamingPCManaging> gamingPC;
  engine::Ref<engine::VideoPlayer> tvVideoPlayer, gamingVideoPlayer;
};

LevelFixtures AddFixtureComponents(const HouseObjects& house, const DoorLocks& locks);

// Hands the level frame the six doors and the two video players it drives.
void WireFrameFixtures(LevelManagerBase& level, const LevelFixtures& fixtures);

}  // namespace game
