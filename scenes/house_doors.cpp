#include "scenes/house_parts.h"

namespace game::house {
namespace {

using engine::Vector3;

struct DoorRow {
  HouseDoor HouseDoors::*member;
  const char* name;
  Vector3 hinge;
  float closedYaw, openedYaw;
};

// Each panel runs along the door's local +X from the hinge; each opens by a quarter turn.
const DoorRow kDoors[] = {
    {&HouseDoors::kitchenDoor, "KitchenDoor", {0.2f, 0.0f, 6.95f}, 180, 270},
    {&HouseDoors::changingRoomDoor, "ChangingRoomDoor", {-3.45f, 0.0f, 0.5f}, -90, -180},
    {&HouseDoors::babyRoomDoor, "BabyRoomDoor", {-3.0f, 2.5f, 3.65f}, 180, 90},
    {&HouseDoors::bathroomDoor, "BathroomDoor", {-0.4f, 2.5f, 2.65f}, 180, 90},
    {&HouseDoors::gamingRoomDoor, "GamingRoomDoor", {-3.9f, 2.5f, 5.35f}, 0, -90},
    {&HouseDoors::secondRoomDoor, "SecondRoomDoor", {1.5f, 2.5f, 6.65f}, 180, 270},
};

// The collider leaves 0.5 free below the panel, so that upper doors stay out
// of reach from the ground floor while the gap still stops the capsule.
constexpr LocalBox kPanelCollider{{0.45f, 1.275f, 0.0f}, {0.9f, 1.55f, 0.04f}};
constexpr LocalBox kPanel{{0.45f, 1.025f, 0.0f}, {0.9f, 2.05f, 0.04f}};

}  // namespace

HouseDoors BuildDoors(engine::Transform& root) {
  HouseDoors doors;
  for (const DoorRow& row : kDoors) {
    const Vector3 closed(0, row.closedYaw, 0);
    engine::GameObject& door = MakeObject(root, row.name, row.hinge, closed, layers::kInteractable);
    AddCollider(door, kPanelCollider);
    AddVisual(door.transform(), "Panel", kPanel, palette::kDoor);
    doors.*row.member = {&door, closed, Vector3(0, row.openedYaw, 0)};
  }
  return doors;
}

}  // namespace game::house
