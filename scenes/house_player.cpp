/*
 * Builds the player rig: a character controller body, a camera on it at eye height, and a set of
 * hold points on the camera. BuildPlayer works from parent to child, because each step needs the
 * transform made before it, and returns the references in a HousePlayer.
 */
#include "platform/media/camera.h"
#include "platform/physics/character_controller.h"
#include "scenes/house_parts.h"

namespace game::house {
namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

struct HoldRow {
  Ref<Transform> HousePlayer::*slot;
  const char* name;  // none may contain "Monster": the crib's occupancy test matches it
  Vector3 position, euler;
};

const HoldRow kHoldPoints[] = {
    {&HousePlayer::milkBottlePos, "BottleHold", {0.215f, -0.38f, 0.845f}, {}},
    {&HousePlayer::babyPos, "BabyHold", {0, -0.215f, 0.435f}, {}},
    {&HousePlayer::diaperPos, "DiaperHold", {-0.15f, -0.305f, 0.645f}, {}},
    {&HousePlayer::monsterPos, "LittleCreatureHold", {0.155f, -0.2f, -0.22f}, {}},
    // Turned so that the scare creatures face the player.
    {&HousePlayer::scaryMonsterPos, "ScareHold", {0, 0.05f, 1.55f}, {0, 180, 0}},
    {&HousePlayer::bearToyPos, "BearToyHold", {0.27f, -0.25f, 0.38f}, {}},
    {&HousePlayer::extinguisherPos, "ExtinguisherHold", {0.18f, -0.16f, 0.60f}, {}},
    {&HousePlayer::baseballBatPos, "BatHold", {0.30f, -0.30f, 0.45f}, {}},
};

// The y of 0.90 is half the 1.80 body height, so a capsule centred on the object has its feet at y
// 0; with kEye the camera is at 0.90 + 0.55 = 1.45.
constexpr Vector3 kStart{0.85f, 0.90f, -1.2f};
constexpr Vector3 kEye{0, 0.55f, 0};

}  // namespace

HousePlayer BuildPlayer(Transform& root) {
  HousePlayer rig;
  engine::GameObject& player = MakeObject(root, "Player", kStart, Vector3(0.0f), layers::kPlayer);
  player.tag = "Player";
  auto& body = player.AddComponent<engine::CharacterController>();
  body.radius = 0.30f;
  body.height = 1.80f;
  body.skinWidth = 0.02f;
  // Must stay above the stair riser, 2.5 / 14 or about 0.179, for the stairs to be climbed step by
  // step.
  body.stepOffset = 0.20f;
  body.slopeLimit = 45.0f;

  // The camera must stay the player's first child.
  engine::GameObject& eye = MakeObject(player.transform(), "PlayerCamera", kEye);
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  camera.nearClipPlane = 0.05f;
  camera.farClipPlane = 60.0f;

  // Parented to the camera, not the body, so held things follow the view when it pitches.
  for (const HoldRow& row : kHoldPoints) {
    rig.*row.slot = &MakeObject(eye.transform(), row.name, row.position, row.euler).transform();
  }
  rig.player = &player;
  rig.controller = &body;
  rig.camera = &eye;
  rig.cameraComponent = &camera;
  return rig;
}

}  // namespace game::house
