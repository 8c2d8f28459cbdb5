/*
 * Builds the house's lighting and returns a HouseLights that refers to what it made. Two tables
 * drive the work: one places a switch plate per room, the other adds point lamps to the same room
 * records through pointers to members. The three special lights belong to no switch's lamp list;
 * they start dark or inactive and are reached through their own fields of the result.
 */
#include "platform/media/light.h"
#include "scenes/house_parts.h"

namespace game::house {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Light;
using engine::LightType;
using engine::Vector3;

using L = HouseLights;

// Pairs a room's record with its plate; the centre already allows for the plate's depth.
// KitchenSwitch sits at z 7.015 because the wall face is at 7.0 and half of the 0.03 depth is
// 0.015, so the back just touches the wall.
struct SwitchRow {
  HouseRoomLights L::*room;
  const char* name;
  Vector3 center;
  float facingYaw;  // 0 faces +Z, 180 faces -Z, -90 faces -X
};

// Every switch plate is centred 1.2 above its floor, facing out of its wall.
const SwitchRow kSwitches[] = {
    {&L::kitchen, "KitchenSwitch", {-1.0f, 1.2f, 7.015f}, 0},
    {&L::changingRoom, "ChangingRoomSwitch", {-3.515f, 1.2f, 1.7f}, -90},
    {&L::livingCorner, "LivingCornerSwitch", {-4.5f, 1.2f, 2.015f}, 0},
    {&L::mainArea, "MainAreaSwitch", {2.0f, 1.2f, -1.785f}, 0},
    {&L::babyRoom, "BabyRoomSwitch", {-4.3f, 3.7f, 3.585f}, 180},
    {&L::upperHall, "UpperHallSwitch", {-5.0f, 3.7f, 3.715f}, 0},
    {&L::gamingRoom, "GamingRoomSwitch", {-4.2f, 3.7f, 5.415f}, 0},
    {&L::bathroom, "BathroomSwitch", {-1.45f, 3.7f, 2.585f}, 180},
    {&L::secondRoom, "SecondRoomSwitch", {2.0f, 3.7f, 6.715f}, 0},
};

// The point lights each switch controls, on at load.
struct LampRow {
  HouseRoomLights L::*room;
  const char* name;
  Vector3 position;
};

const LampRow kLamps[] = {
    {&L::kitchen, "KL1", {-4.2f, 2.2f, 9.0f}},
    {&L::kitchen, "KL2", {-1.5f, 2.2f, 9.0f}},
    {&L::changingRoom, "CL1", {-4.85f, 2.2f, 0.0f}},
    {&L::livingCorner, "LL1", {-1.65f, 2.2f, 1.6f}},
    {&L::livingCorner, "LL2", {-4.8f, 2.2f, 4.5f}},
    {&L::mainArea, "ML1", {1.85f, 2.2f, 1.1f}},
    {&L::mainArea, "ML2", {1.8f, 2.2f, 5.0f}},
    {&L::babyRoom, "BL1", {-4.3f, 4.8f, 0.9f}},
    {&L::upperHall, "HL1", {-3.4f, 4.8f, 4.5f}},
    {&L::upperHall, "HL2", {1.0f, 4.8f, 4.5f}},
    {&L::gamingRoom, "GL1", {-3.9f, 4.8f, 8.0f}},
    {&L::bathroom, "WL1", {0.0f, 4.8f, 0.4f}},
    {&L::secondRoom, "SL1", {1.5f, 4.8f, 8.6f}},
};

constexpr LocalBox kPlate{{0, 0, 0}, {0.08f, 0.12f, 0.03f}};
constexpr Color kLampColor{1.0f, 0.9f, 0.75f, 1};
constexpr Color kRed{0.9f, 0.05f, 0.05f, 1};
constexpr Vector3 kAimedDown{90, 0, 0};
constexpr float kRoomRange = 6.0f;

// Intensity is left at the component's default, so a light that must start dark needs it set
// afterwards.
Light& AddLamp(engine::Transform& parent, const char* name, const Vector3& position, LightType type,
               Color color, const Vector3& euler = Vector3(0.0f)) {
  GameObject& go = MakeObject(parent, name, position, euler);
  Light& light = go.AddComponent<Light>();
  light.type = type;
  light.color = color;
  light.range = kRoomRange;
  return light;
}

}  // namespace

HouseLights BuildLights(engine::Transform& root) {
  HouseLights lights;
  for (const SwitchRow& row : kSwitches) {
    HouseRoomLights& room = lights.*row.room;
    // The plate itself carries the interactable layer and the collider; its mesh is a child that
    // stays on the default layer.
    GameObject& plate =
        MakeObject(root, row.name, row.center, Vector3(0, row.facingYaw, 0), layers::kInteractable);
    AddPart(plate, kPlate, palette::kSwitch);
    room.lightSwitch = &plate;
  }
  for (const LampRow& row : kLamps) {
    (lights.*row.room)
        .lights.emplace_back(&AddLamp(root, row.name, row.position, LightType::Point, kLampColor));
  }

  Light& kitchenSpot = AddLamp(root, "SpecialKitchenLight", {-1.99f, 2.2f, 8.8f}, LightType::Spot,
                               kLampColor, kAimedDown);
  // This spot stays active at zero intensity, so raising the intensity is enough to light it; the
  // ritual spot below needs its object activated instead.
  kitchenSpot.intensity = 0;
  lights.specialKitchenLight = &kitchenSpot;

  // The group sits at the root's origin, so the lamp positions below read as house coordinates,
  // and one SetActive on it governs both lamps.
  GameObject& red = MakeObject(root, "BabyRoomRedLights", Vector3(0.0f));
  AddLamp(red.transform(), "RedLamp1", {-5.6f, 4.7f, 0.8f}, LightType::Point, kRed);
  AddLamp(red.transform(), "RedLamp2", {-3.6f, 4.7f, -0.7f}, LightType::Point, kRed);
  red.SetActive(false);
  lights.babyRoomRedLights = &red;

  Light& ritual = AddLamp(root, "SpecialRitualSpotLight", {1.85f, 2.25f, 1.1f}, LightType::Spot,
                          kLampColor, kAimedDown);
  ritual.gameObject().SetActive(false);
  lights.specialRitualSpotLight = &ritual;
  return lights;
}

}  // namespace game::house
