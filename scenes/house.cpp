/*
 * Assembles the shared house: registers the audio items, builds each group of parts under one root
 * and sets which layers collide.
 */
#include "scenes/house.h"

#include <array>

#include "platform/physics/physics.h"
#include "scenes/audio_catalogue.h"
#include "scenes/house_parts.h"

namespace game {
namespace {

// The collision matrix of the house's layers: 'x' where two layers meet.
constexpr std::array<int, 7> kMatrixLayers{
    layers::kDefault, layers::kTriggers,   layers::kInteractable, layers::kPlayer,
    layers::kParked,  layers::kBabySensor, layers::kHeld};
// Rows and columns both follow the order of kMatrixLayers. Keep the table symmetric: each pair of
// different layers is set twice, once from [a][b] and once from [b][a].
constexpr std::array<const char*, 7> kMatrix{
    // 0 2 8 9 10 11 12
    "x.xxxx.",  // 0 Default
    "...x...",  // 2 Triggers
    "x.xxx..",  // 8 Interactable
    "xxx.x..",  // 9 Player
    "x.xxx..",  // 10 Parked
    "x......",  // 11 BabySensor
    ".......",  // 12 Held
};

void SetCollisionMatrix() {
  for (size_t a = 0; a < kMatrixLayers.size(); ++a) {
    for (size_t b = 0; b < kMatrixLayers.size(); ++b) {
      // The last argument means "ignore", so an 'x' passes false and lets the two layers collide.
      engine::Physics::IgnoreLayerCollision(kMatrixLayers[a], kMatrixLayers[b],
                                            kMatrix[a][b] != 'x');
    }
  }
}

}  // namespace

HouseObjects BuildHouse(engine::Scene& scene) {
  RegisterAudioItems();
  engine::GameObject& root = scene.CreateGameObject("House");
  engine::Transform& at = root.transform();

  HouseObjects house;
  house.root = &root;
  house.stairsTrigger = house::BuildStructure(at);
  house.doors = house::BuildDoors(at);
  house.furniture = house::BuildFurniture(at);
  house.lights = house::BuildLights(at);
  house.player = house::BuildPlayer(at);
  // Needs the finished furniture, because some anchors become its children.
  house.anchors = house::BuildAnchors(at, house.furniture);
  SetCollisionMatrix();
  return house;
}

}  // namespace game
