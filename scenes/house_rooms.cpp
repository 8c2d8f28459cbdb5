/*
 * Builds the fixed shell of the house from tables in house coordinates: slabs, walls with optional
 * doorways, and a computed flight of stairs. BuildStructure turns these into blocks under the
 * root, then adds an undrawn trigger box over the stairs and returns it. Slab, wall and stair
 * numbers share edges, so a moved edge may have to move in several places.
 */
#include <string>
#include <utility>

#include "scenes/house_parts.h"

namespace game::house {
namespace {

using palette::kCeiling;
using palette::kFloor;
using palette::kOutsideWall;
using palette::kWall;

// Shared by the floor slabs and the stairs, so both look alike to code that tests the tag.
constexpr const char* kFloorTag = "Floor";

const Block kSlabs[] = {
    {"GroundFloor", Span(-6.2f, 4.2f, -0.2f, 0.0f, -1.8f, 10.8f), kFloor, kFloorTag},
    // The upper floor leaves the stair void x 3.3..4.2, z 2.96..6.6 open.
    {"UpperFloor", Span(-6.2f, 3.3f, 2.3f, 2.5f, -1.8f, 10.8f), kFloor, kFloorTag},
    {"UpperFloorLanding", Span(3.3f, 4.2f, 2.3f, 2.5f, -1.8f, 2.96f), kFloor, kFloorTag},
    {"UpperFloorNorth", Span(3.3f, 4.2f, 2.3f, 2.5f, 6.6f, 10.8f), kFloor, kFloorTag},
    {"Roof", Span(-6.4f, 4.4f, 5.0f, 5.2f, -2.0f, 11.0f), kCeiling},
    {"Terrace", Span(-1.5f, 3.0f, -0.2f, 0.0f, -5.0f, -2.0f), palette::kTerrace},
    // Fixed and glazed: the front door is part of the south wall.
    {"FrontDoor", Span(0.4f, 1.3f, 0.0f, 2.1f, -2.0f, -1.8f), palette::kGlass},
};

// A wall with at most one doorway, given along its long side.
struct Wall {
  const char* name;
  float x0, x1, z0, z1;
  float y0, y1;
  Paint paint = kWall;
  // Start and end of the doorway along the wall's longer axis, in house coordinates and not as
  // offsets from the wall's end; equal values mean no doorway.
  float open0 = 0, open1 = 0;
};

constexpr float kDoorwayHeight = 2.1f;
constexpr float kGround0 = 0.0f, kGround1 = 2.3f, kUpper0 = 2.5f, kUpper1 = 5.0f;

const Wall kWalls[] = {
    {"OutsideSouth", -6.4f, 4.4f, -2.0f, -1.8f, kGround0, kUpper1, kOutsideWall, 0.4f, 1.3f},
    {"OutsideNorth", -6.4f, 4.4f, 10.8f, 11.0f, kGround0, kUpper1, kOutsideWall},
    {"OutsideWest", -6.4f, -6.2f, -2.0f, 11.0f, kGround0, kUpper1, kOutsideWall},
    {"OutsideEast", 4.2f, 4.4f, -2.0f, 11.0f, kGround0, kUpper1, kOutsideWall},
    {"ChangingRoomEast", -3.5f, -3.4f, -1.8f, 2.0f, kGround0, kGround1, kWall, 0.5f, 1.4f},
    {"ChangingRoomNorth", -6.2f, -3.4f, 1.9f, 2.0f, kGround0, kGround1},
    {"KitchenSouth", -6.2f, 0.7f, 6.9f, 7.0f, kGround0, kGround1, kWall, -0.7f, 0.2f},
    {"KitchenEast", 0.6f, 0.7f, 7.0f, 10.8f, kGround0, kGround1},
    {"StoreroomSouth", 0.7f, 4.2f, 8.2f, 8.3f, kGround0, kGround1},
    {"StairSide", 3.2f, 3.3f, 2.96f, 6.6f, kGround0, kGround1},
    {"BabyRoomEast", -2.5f, -2.4f, -1.8f, 3.7f, kUpper0, kUpper1},
    {"BabyRoomNorth", -6.2f, -2.4f, 3.6f, 3.7f, kUpper0, kUpper1, kWall, -3.9f, -3.0f},
    {"BathroomNorth", -2.4f, 2.0f, 2.6f, 2.7f, kUpper0, kUpper1, kWall, -1.3f, -0.4f},
    {"BathroomEast", 1.9f, 2.0f, -1.8f, 2.7f, kUpper0, kUpper1},
    {"GamingRoomSouth", -6.2f, -1.5f, 5.3f, 5.4f, kUpper0, kUpper1, kWall, -3.9f, -3.0f},
    {"GamingRoomEast", -1.6f, -1.5f, 5.3f, 10.8f, kUpper0, kUpper1},
    {"SecondRoomSouth", -1.5f, 4.2f, 6.6f, 6.7f, kUpper0, kUpper1, kWall, 0.6f, 1.5f},
    {"StairRailing", 3.2f, 3.3f, 2.96f, 6.6f, kUpper0, 3.5f},
};

void AddWall(engine::Transform& root, const Wall& wall) {
  const Box box = Span(wall.x0, wall.x1, wall.y0, wall.y1, wall.z0, wall.z1);
  if (wall.open0 == wall.open1) {
    MakeBlock(root, {wall.name, box, wall.paint});
    return;
  }
  // Index 0 is x and 2 is z. ChangingRoomEast spans 0.1 in x and 3.8 in z, so it is cut along z: A
  // runs -1.8..0.5, B 1.4..2.0, and the lintel covers 0.5..1.4 from y 2.1 up to 2.3.
  const int along = (wall.x1 - wall.x0) > (wall.z1 - wall.z0) ? 0 : 2;
  Box before = box, after = box, lintel = box;
  before.max[along] = wall.open0;
  after.min[along] = wall.open1;
  lintel.min[along] = wall.open0;
  lintel.max[along] = wall.open1;
  lintel.min.y = wall.y0 + kDoorwayHeight;
  const std::string name = wall.name;
  const std::pair<const char*, Box> pieces[] = {{"A", before}, {"B", after}, {"Lintel", lintel}};
  for (const auto& [suffix, piece] : pieces) {
    // Block holds a bare pointer; the temporary string lives until this call is done, and
    // MakeBlock copies the name into a std::string.
    MakeBlock(root, {(name + suffix).c_str(), piece, wall.paint});
  }
}

// 14 risers from the ground floor to the upper floor; the last one is the landing's edge.
constexpr int kStairBlocks = 13;
constexpr float kRiser = 2.5f / 14;
constexpr float kTread = 0.28f;
constexpr float kFlightFoot = 6.6f;

void AddStairs(engine::Transform& root) {
  for (int k = 1; k <= kStairBlocks; ++k) {
    const std::string name = "Stair" + std::to_string(k);
    // Each block is solid from y 0 up, and the flight climbs towards lower z. Block 1 covers z
    // 6.32..6.6 and is about 0.179 high; block 13 covers 2.96..3.24 and reaches about 2.32, one
    // riser below the landing at 2.5.
    const Box box = Span(3.3f, 4.2f, 0.0f, kRiser * k, kFlightFoot - kTread * k,
                         kFlightFoot - kTread * (k - 1));
    MakeBlock(root, {name.c_str(), box, palette::kStairs, kFloorTag});
  }
}

}  // namespace

engine::Ref<engine::GameObject> BuildStructure(engine::Transform& root) {
  for (const Block& slab : kSlabs) MakeBlock(root, slab);
  for (const Wall& wall : kWalls) AddWall(root, wall);
  AddStairs(root);

  const Box volume = Span(3.3f, 4.2f, 0.0f, 4.4f, 2.96f, 6.6f);
  engine::GameObject& stairs =
      MakeObject(root, "StairsVolume", volume.center(), engine::Vector3(0.0f), layers::kTriggers);
  stairs.tag = "EscaliersTrigger";
  // The collider's centre is zero because the object already stands at the volume's centre;
  // passing volume.center() here would offset it twice.
  AddCollider(stairs, {engine::Vector3(0.0f), volume.size()}, true);
  return &stairs;
}

}  // namespace game::house
