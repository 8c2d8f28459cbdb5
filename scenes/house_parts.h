#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/media/mesh_renderer.h"
#include "scenes/house.h"

namespace engine {
class BoxCollider;
}

// Pieces the house builder is made of; used by scenes/house*.cpp only.
namespace game::house {

// An axis-aligned box as the plan writes it: x a..b, y c..d, z e..f.
struct Box {
  engine::Vector3 min{0.0f}, max{0.0f};

  constexpr engine::Vector3 center() const { return (min + max) * 0.5f; }
  constexpr engine::Vector3 size() const { return max - min; }
};

constexpr Box Span(float x0, float x1, float y0, float y1, float z0, float z1) {
  return {{x0, y0, z0}, {x1, y1, z1}};
}

// A box in some object's own space.
struct LocalBox {
  engine::Vector3 center{0.0f};
  engine::Vector3 size{1.0f};
};

constexpr LocalBox Local(const Box& box) {
  return {box.center(), box.size()};
}

// The world box seen from `space`, whose rotation is a quarter turn about Y
// (or a half turn about X): sizes only trade axes.
LocalBox ToLocal(const engine::Transform& space, const Box& world);

struct Paint {
  const char* name;
  engine::Color color;
};

namespace palette {
inline constexpr Paint kFloor{"Floor", {0.55f, 0.40f, 0.27f, 1}};
inline constexpr Paint kStairs{"Stairs", {0.42f, 0.30f, 0.20f, 1}};
inline constexpr Paint kCeiling{"Ceiling", {0.86f, 0.86f, 0.83f, 1}};
inline constexpr Paint kOutsideWall{"OutsideWall", {0.70f, 0.68f, 0.62f, 1}};
inline constexpr Paint kWall{"Wall", {0.90f, 0.85f, 0.74f, 1}};
inline constexpr Paint kGlass{"Glass", {0.60f, 0.80f, 0.92f, 0.35f}};
inline constexpr Paint kTerrace{"Terrace", {0.55f, 0.56f, 0.55f, 1}};
inline constexpr Paint kDoor{"Door", {0.48f, 0.24f, 0.12f, 1}};
inline constexpr Paint kWood{"Wood", {0.66f, 0.48f, 0.30f, 1}};
inline constexpr Paint kFabric{"Fabric", {0.62f, 0.18f, 0.20f, 1}};
inline constexpr Paint kBedding{"Bedding", {0.45f, 0.58f, 0.82f, 1}};
inline constexpr Paint kBabyWhite{"BabyWhite", {0.96f, 0.94f, 0.90f, 1}};
inline constexpr Paint kRug{"Rug", {0.80f, 0.62f, 0.30f, 1}};
inline constexpr Paint kAppliance{"Appliance", {0.93f, 0.94f, 0.96f, 1}};
inline constexpr Paint kDarkMetal{"DarkMetal", {0.18f, 0.18f, 0.20f, 1}};
inline constexpr Paint kScreen{"Screen", {0.05f, 0.06f, 0.08f, 1}};
inline constexpr Paint kWorktop{"Worktop", {0.35f, 0.36f, 0.38f, 1}};
inline constexpr Paint kCeramic{"Ceramic", {0.97f, 0.97f, 0.97f, 1}};
inline constexpr Paint kPlastic{"Plastic", {0.30f, 0.70f, 0.55f, 1}};
inline constexpr Paint kSwitch{"Switch", {1.00f, 0.98f, 0.85f, 1}};
}  // namespace palette

// An object at a pose relative to `parent`, scale 1.
engine::GameObject& MakeObject(engine::Transform& parent, std::string name,
                               const engine::Vector3& position,
                               const engine::Vector3& euler = engine::Vector3(0.0f),
                               int layer = layers::kDefault);

// A child of `parent` drawn as `shape`, scaled to the box (in parent space).
engine::GameObject& AddVisual(engine::Transform& parent, std::string name, const LocalBox& box,
                              const Paint& paint,
                              engine::PrimitiveShape shape = engine::PrimitiveShape::Box);

engine::BoxCollider& AddCollider(engine::GameObject& go, const LocalBox& box,
                                 bool isTrigger = false);

// A collider on `go` and the box that shows it.
void AddPart(engine::GameObject& go, const LocalBox& box, const Paint& paint);

// A static box of the world: one object scaled to the box, with a unit
// collider unless it is only drawn.
struct Block {
  const char* name;
  Box box;
  Paint paint;
  const char* tag = "Untagged";
  bool solid = true;
};
engine::GameObject& MakeBlock(engine::Transform& parent, const Block& block);

// Parts of the house, each filling its section of the result.
engine::Ref<engine::GameObject> BuildStructure(
    engine::Transform& root);  // returns the stairs volume
HouseDoors BuildDoors(engine::Transform& root);
HouseFurniture BuildFurniture(engine::Transform& root);
HouseLights BuildLights(engine::Transform& root);
HousePlayer BuildPlayer(engine::Transform& root);
HouseAnchors BuildAnchors(engine::Transform& root, const HouseFurniture& furniture);

}  // namespace game::house
