/*
 * Builds the house's furniture from constant tables and returns references to the pieces.
 * BuildFurniture first creates the posed prop objects, then adds their colliders, and then makes
 * the plain blocks and the children of the props. Table rows name their target field of
 * HouseFurniture through a pointer to member, so a later step finds the object that an earlier
 * step stored. That makes the order of the steps, and of the rows in the prop table, significant.
 */
#include <string>

#include "scenes/house_parts.h"

namespace game::house {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using F = HouseFurniture;
using Slot = Ref<GameObject> F::*;
using namespace palette;

constexpr int kInteract = layers::kInteractable;
constexpr int kPlain = layers::kDefault;

// The objects that take a prop component, posed relative to their parent.
struct PropRow {
  Slot slot;
  const char* name;
  Vector3 position, euler;
  int layer;
  // A parent must have its own row earlier in the table, because its field is read while this row
  // is being built.
  Slot parent = nullptr;  // null: the house root
};

// A child's pose is relative to its parent. CribOverlapCenter at (0, 0.15, -0.285) under the crib
// at (-5.6, 3.05, 1.05) lies at (-5.6, 3.2, 0.765), directly below the mobile. The oven is turned
// by 180 degrees, so its door's local z of 0.5 becomes world z 10.3 - 0.5 = 9.8, the front of the
// oven's shell.
const PropRow kProps[] = {
    {&F::changingTable, "ChangingTable", {-4.95f, 0, -1.2f}, {}, kInteract},
    {&F::diaperSupport, "DiaperSupport", {-4.76f, 0, -1.33f}, {}, kInteract},
    {&F::crib, "Crib", {-5.6f, 3.05f, 1.05f}, {}, kInteract},
    {&F::cribOverlapCenter, "CribOverlapCenter", {0, 0.15f, -0.285f}, {}, kPlain, &F::crib},
    // Spins about its local +Z, which points down.
    {&F::cribMobile, "CribMobile", {-5.6f, 4.3f, 0.765f}, {90, 0, 0}, kPlain},
    // On the Interactable layer only while a level needs it.
    {&F::bigBed, "BigBed", {-3.65f, 2.5f, -0.75f}, {}, kPlain},
    {&F::highChair, "HighChair", {-2.9f, 0, 8.3f}, {}, kInteract},
    {&F::outsideChair, "OutsideChair", {0.85f, 0, -3.6f}, {}, kInteract},
    {&F::sofa, "Sofa", {-1.65f, 0, 3.42f}, {}, kInteract},
    {&F::phone, "Phone", {1.2f, 0.8f, 6.55f}, {0, 180, 0}, kInteract},
    // Its front (local +Z) faces world -Z.
    {&F::oven, "Oven", {-4.15f, 0, 10.3f}, {0, 180, 0}, kInteract},
    // Hinged at the oven's bottom front edge.
    {&F::ovenDoor, "OvenDoor", {0, 0.3f, 0.5f}, F::ovenDoorClosed, kInteract, &F::oven},
    {&F::ovenInterior, "OvenInterior", {}, {}, kInteract, &F::oven},
    // On the Interactable layer so that the closed fridge hides what is inside.
    {&F::fridgeBody, "FridgeBody", {-5.825f, 0, 8.6f}, {}, kInteract},
    {&F::fridgeDoor, "FridgeDoor", {-5.425f, 0, 8.2f}, F::fridgeDoorClosed, kInteract},
    // Screen towards -X.
    {&F::gamingPC, "GamingPC", {-1.875f, 3.25f, 8.15f}, {0, -90, 0}, kInteract},
};

// World boxes are given in house coordinates and converted to the prop's own space; Local boxes
// are already in that space.
enum class Frame { World, Local };
// Drawn parts go through AddPart with their paint. Hidden and Trigger parts get a collider only,
// and Trigger also sets its trigger flag.
enum class Kind { Drawn, Hidden, Trigger };

// The colliders on the prop objects.
struct PartRow {
  // Several rows may name the same prop, and each one adds another box to that object. A row that
  // gives neither frame nor kind is a drawn box in house coordinates.
  Slot prop;
  Box box;
  Paint paint;
  Frame frame = Frame::World;
  Kind kind = Kind::Drawn;
};

// Shortens the rows below. Rows that set a kind still spell out the frame, because the frame comes
// before it in the initialiser.
constexpr Frame kLocal = Frame::Local;

// World boxes spare the rows from undoing a prop's rotation by hand. The oven's first side, x
// -4.55 to -4.45, is -0.4 to -0.3 from the pivot at -4.15 and becomes local x 0.3 to 0.4 after the
// half turn.
const PartRow kParts[] = {
    {&F::changingTable, Span(-5.45f, -4.45f, 0, 0.93f, -1.75f, -0.65f), kBabyWhite},
    {&F::diaperSupport, Span(-4.79f, -4.45f, 0.93f, 0.95f, -1.34f, -1.06f), kPlastic},
    // The mattress; the frame and rails are plain children, which the ray passes.
    {&F::crib, Span(-5.95f, -5.25f, 2.97f, 3.0f, 0.15f, 1.35f), kBedding},
    {&F::bigBed, Span(-4.45f, -2.85f, 2.97f, 3.05f, -1.65f, 0.25f), kBedding},
    // Seat base and back.
    {&F::highChair, Span(-0.25f, 0.25f, 0, 0.3f, -0.25f, 0.25f), kPlastic, kLocal},
    {&F::highChair, Span(-0.25f, 0.25f, 0.3f, 0.9f, -0.25f, -0.18f), kPlastic, kLocal},
    {&F::outsideChair, Span(-0.25f, 0.25f, 0, 0.3f, -0.25f, 0.25f), kPlastic, kLocal},
    {&F::outsideChair, Span(-0.25f, 0.25f, 0.3f, 0.9f, -0.25f, -0.18f), kPlastic, kLocal},
    {&F::sofa, Span(-2.6f, -0.7f, 0, 0.9f, 3.12f, 3.72f), kFabric},
    {&F::phone, Span(-0.11f, 0.11f, 0, 0.1f, -0.08f, 0.08f), kDarkMetal, kLocal},
    // A shell of five boxes around the opening x -4.45..-3.85, y 0.32..0.75.
    {&F::oven, Span(-4.55f, -4.45f, 0, 0.9f, 9.8f, 10.8f), kDarkMetal},
    {&F::oven, Span(-3.85f, -3.75f, 0, 0.9f, 9.8f, 10.8f), kDarkMetal},
    {&F::oven, Span(-4.45f, -3.85f, 0, 0.32f, 9.8f, 10.7f), kDarkMetal},
    {&F::oven, Span(-4.45f, -3.85f, 0.75f, 0.9f, 9.8f, 10.7f), kDarkMetal},
    {&F::oven, Span(-4.45f, -3.85f, 0.32f, 0.75f, 10.7f, 10.8f), kDarkMetal},
    // The panel runs along the door's local +Z from the hinge.
    {&F::ovenDoor, Span(-0.3f, 0.3f, -0.015f, 0.015f, 0, 0.45f), kScreen, kLocal},
    {&F::ovenInterior, Span(-4.45f, -3.85f, 0.32f, 0.75f, 9.82f, 10.7f), kDarkMetal, Frame::World,
     Kind::Trigger},
    // Back, sides, top, bottom and the middle shelf.
    {&F::fridgeBody, Span(-6.2f, -6.15f, 0, 1.9f, 8.2f, 9.0f), kAppliance},
    {&F::fridgeBody, Span(-6.15f, -5.45f, 0, 1.9f, 8.2f, 8.25f), kAppliance},
    {&F::fridgeBody, Span(-6.15f, -5.45f, 0, 1.9f, 8.95f, 9.0f), kAppliance},
    {&F::fridgeBody, Span(-6.15f, -5.45f, 1.8f, 1.9f, 8.25f, 8.95f), kAppliance},
    {&F::fridgeBody, Span(-6.15f, -5.45f, 0, 0.1f, 8.25f, 8.95f), kAppliance},
    {&F::fridgeBody, Span(-6.15f, -5.45f, 0.75f, 0.8f, 8.25f, 8.95f), kAppliance},
    {&F::fridgeDoor, Span(0, 0.8f, 0, 1.9f, -0.025f, 0.025f), kAppliance, kLocal},
    // A hit box around the monitor, which is drawn on its own.
    {&F::gamingPC, Span(-2.1f, -1.65f, 3.25f, 3.75f, 7.9f, 8.4f), kDarkMetal, Frame::World,
     Kind::Hidden},
};

// Furniture that only blocks walking and is drawn.
struct BlockRow {
  // The field that receives the block made from this row. These pieces hang directly under the
  // house root.
  Slot slot;
  Block block;
};

const BlockRow kBlocks[] = {
    {&F::floorCushion, {"FloorCushion", Span(-5.9f, -5.55f, 2.5f, 2.63f, -0.18f, 0.14f), kFabric}},
    {&F::dresser, {"Dresser", Span(-6.2f, -5.75f, 2.5f, 3.3f, -1.2f, -0.2f), kWood}},
    {&F::rug, {"Rug", Span(-2.6f, -0.7f, 0, 0.02f, 0.7f, 3.1f), kRug}},
    {&F::tvStand, {"TvStand", Span(-2.4f, -0.9f, 0, 0.5f, 0, 0.45f), kWood}},
    // Its front faces +Z, towards the sofa.
    {&F::tvScreen, {"TvScreen", Span(-2.25f, -1.05f, 0.55f, 1.25f, 0.15f, 0.22f), kScreen}},
    {&F::sideTable, {"SideTable", Span(-3.3f, -2.8f, 0, 0.55f, 3.1f, 3.6f), kWood}},
    {&F::diningTable, {"DiningTable", Span(1.3f, 2.4f, 0, 0.94f, 0.5f, 1.7f), kWood}},
    {&F::hallTable, {"HallTable", Span(0.9f, 1.5f, 0, 0.8f, 6.3f, 6.8f), kWood}},
    {&F::worktop, {"Worktop", Span(-3.75f, 0.6f, 0, 0.95f, 10.0f, 10.8f), kWorktop}},
    {&F::bench, {"Bench", Span(-5.35f, -4.6f, 0, 0.62f, 10.1f, 10.8f), kWood}},
    {&F::pcDesk, {"PcDesk", Span(-2.1f, -1.6f, 2.5f, 3.25f, 7.55f, 8.75f), kWood}},
    // 0.25 high, above the step offset: not walkable.
    {&F::platformBed, {"PlatformBed", Span(-1.5f, 0, 2.5f, 2.75f, 6.8f, 9.9f), kBedding}},
    {&F::wardrobe, {"Wardrobe", Span(2.8f, 4.2f, 2.5f, 4.5f, 9.9f, 10.8f), kWood}},
    {&F::bathStrip, {"BathStrip", Span(-2.4f, -1.6f, 2.5f, 3.1f, -1.8f, 1.5f), kCeramic}},
    {&F::toilet, {"Toilet", Span(1.2f, 1.8f, 2.5f, 2.95f, -1.75f, -1.2f), kCeramic}},
    {&F::washbasin, {"Washbasin", Span(1.5f, 1.9f, 2.5f, 3.35f, -0.4f, 0.2f), kCeramic}},
    {&F::batRack,
     {"BatRack", Span(-6.2f, -6.16f, 3.0f, 4.0f, 7.85f, 8.15f), kWood, "Untagged", false}},
};

// Plain children of the two beds, on the Default layer.
const Block kCribFrame[] = {
    {"CribBase", Span(-5.95f, -5.25f, 2.5f, 2.97f, 0.15f, 1.35f), kBabyWhite},
    {"CribRailWest", Span(-5.95f, -5.92f, 2.97f, 3.4f, 0.15f, 1.35f), kBabyWhite},
    {"CribRailEast", Span(-5.28f, -5.25f, 2.97f, 3.4f, 0.15f, 1.35f), kBabyWhite},
    {"CribRailSouth", Span(-5.92f, -5.28f, 2.97f, 3.4f, 0.15f, 0.18f), kBabyWhite},
    {"CribRailNorth", Span(-5.92f, -5.28f, 2.97f, 3.4f, 1.32f, 1.35f), kBabyWhite},
};
// The legs lift the frame from the floor at 2.5 to 2.8, leaving a space 0.3 high under the bed.
// The DiaperUnderBed anchor at y 2.65 lies inside it, so changes to the legs or frame affect that
// place too.
const Block kBigBedFrame[] = {
    {"BigBedFrame", Span(-4.45f, -2.85f, 2.8f, 2.97f, -1.75f, 0.25f), kWood},
    {"BigBedHeadboard", Span(-4.45f, -2.85f, 2.97f, 3.5f, -1.75f, -1.65f), kWood},
    {"BigBedLeg1", Span(-4.45f, -4.37f, 2.5f, 2.8f, -1.75f, -1.67f), kWood},
    {"BigBedLeg2", Span(-2.93f, -2.85f, 2.5f, 2.8f, -1.75f, -1.67f), kWood},
    {"BigBedLeg3", Span(-4.45f, -4.37f, 2.5f, 2.8f, 0.17f, 0.25f), kWood},
    {"BigBedLeg4", Span(-2.93f, -2.85f, 2.5f, 2.8f, 0.17f, 0.25f), kWood},
};

// Centres of the chairs, one on each side of the dining table, whose centre is at x 1.85, z 1.1.
// The loop in BuildFurniture runs over the diningChairs array, so this table needs an entry for
// each of its elements.
constexpr Vector3 kDiningChairs[] = {
    {1.85f, 0.45f, 0.05f}, {1.85f, 0.45f, 2.15f}, {0.85f, 0.45f, 1.1f}, {2.85f, 0.45f, 1.1f}};
// Half the size of a chair. The y value equals the height of the centres, so the chairs stand on
// the floor at 0 and reach 0.9.
constexpr Vector3 kDiningChairHalf{0.225f, 0.45f, 0.225f};

// Adds one row's box to its prop. The prop must already have its final pose, because a world box
// is converted through its current transform.
void AddPartTo(GameObject& go, const PartRow& row) {
  const LocalBox box =
      row.frame == Frame::Local ? Local(row.box) : ToLocal(go.transform(), row.box);
  if (row.kind == Kind::Drawn) {
    AddPart(go, box, row.paint);
  } else {
    AddCollider(go, box, row.kind == Kind::Trigger);
  }
}

}  // namespace

// Returns the references by value; the objects themselves hang under `root`, directly or through
// another piece of furniture.
HouseFurniture BuildFurniture(engine::Transform& root) {
  HouseFurniture f;
  for (const PropRow& row : kProps) {
    engine::Transform& parent = row.parent ? (f.*row.parent)->transform() : root;
    f.*row.slot = &MakeObject(parent, row.name, row.position, row.euler, row.layer);
  }
  // Runs after all props exist, since each row dereferences the field that the loop above filled.
  for (const PartRow& row : kParts) AddPartTo(*(f.*row.prop), row);
  for (const BlockRow& row : kBlocks) f.*row.slot = &MakeBlock(root, row.block);
  // The frame boxes of both beds are written in house coordinates even though the blocks become
  // children of the beds.
  for (const Block& block : kCribFrame) MakeBlock(f.crib->transform(), block);
  for (const Block& block : kBigBedFrame) MakeBlock(f.bigBed->transform(), block);
  for (size_t i = 0; i < f.diningChairs.size(); ++i) {
    // Kept in a local so that the pointer from c_str() stays valid during the MakeBlock call.
    const std::string name = "DiningChair" + std::to_string(i + 1);
    const Vector3 c = kDiningChairs[i];
    // The box runs from centre minus half to centre plus half: the first chair spans x 1.625 to
    // 2.075, y 0 to 0.9 and z -0.175 to 0.275.
    f.diningChairs[i] =
        &MakeBlock(root, {name.c_str(), {c - kDiningChairHalf, c + kDiningChairHalf}, kWood});
  }
  f.gamingMonitor = &MakeBlock(f.gamingPC->transform(),
                               {"GamingMonitor", Span(-1.78f, -1.72f, 3.35f, 3.72f, 7.92f, 8.38f),
                                kScreen, "Untagged", false});
  // A sphere flattened to 0.08 along local z, the axis the mobile spins about. As that axis points
  // down, the mesh hangs as a level disc 0.35 across.
  AddVisual(f.cribMobile->transform(), "CribMobileMesh", {Vector3(0.0f), {0.35f, 0.35f, 0.08f}},
            kPlastic, engine::PrimitiveShape::Sphere);
  return f;
}

}  // namespace game::house
