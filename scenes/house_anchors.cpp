/*
 * Turns a table of named poses into empty marker objects and returns their transforms in a
 * HouseAnchors. Each row names the field it fills through a pointer to member, so one loop handles
 * them all. Rows with a parent hang under a piece of furniture, which must therefore be built
 * first.
 */
#include "scenes/house_parts.h"

namespace game::house {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

using A = HouseAnchors;
using F = HouseFurniture;

// One anchor: the field to fill, the object's name, its pose and an optional furniture parent.
struct AnchorRow {
  Ref<Transform> A::*slot;
  const char* name;
  Vector3 position, euler;               // relative to the parent
  Ref<GameObject> F::*parent = nullptr;  // null: the house root
};

// The two "BabySeat" rows share a name and a local pose and differ only in their parent. Under the
// high chair at (-2.9, 0, 8.3) the seat lands at (-2.873, 0.41, 8.385); under the outside chair at
// (0.85, 0, -3.6) it lands at (0.877, 0.41, -3.515). Tell them apart by field, not by name.
const AnchorRow kAnchors[] = {
    {&A::playerStart, "PlayerStart", {0.85f, 0.9f, -1.2f}, {}},
    {&A::babyInBed, "BabyInBed", {-5.6f, 3.05f, 0.765f}, {-85, 0, 0}},
    {&A::babyOnChangingTable, "BabyOnChangingTable", {-4.95f, 1.01f, -1.145f}, {-75, 0, 0}},
    {&A::babyInOven, "BabyInOven", {-4.148f, 0.4f, 10.075f}, {-70, 180, 0}},
    {&A::babyInHighChair, "BabySeat", {0.027f, 0.41f, 0.085f}, {}, &F::highChair},
    {&A::babyInOutsideChair, "BabySeat", {0.027f, 0.41f, 0.085f}, {}, &F::outsideChair},
    {&A::babyOnSofa, "BabyOnSofa", {-1.6f, 0.13f, 2.66f}, {0, 180, 0}},
    {&A::diaperOnSupport, "DiaperPlace", {0.14f, 0.95f, 0.13f}, {0, 90, 0}, &F::diaperSupport},
    {&A::bearToyInBed, "BearToyPlace", {0, 0, 0.004f}, {-33.5f, 30, 150}, &F::crib},
    {&A::sofaSeat, "SofaSeat", {-1.65f, 0.76f, 2.8f}, {0, 180, 0}},
    {&A::pcSeat, "PcSeat", {-2.43f, 3.25f, 8.15f}, {0, 90, 0}},
    // The big bed also turns the camera to local (0, 10, 0) under the bed.
    {&A::underBigBed, "UnderBigBed", {-3.67f, 2.1f, -0.17f}, {0, 95, 0}},
    {&A::outOfBigBed, "OutOfBigBed", {-4.04f, 3.4f, 1.08f}, {0, 160, 0}},
    {&A::firstScare, "FirstScare", {1.85f, 2.5f, 3.65f}, {0, -90, 180}},
    {&A::secondScare, "SecondScare", {-1.39f, 0.135f, 2.45f}, {0, 180, 0}},
    {&A::diaperUnderBed, "DiaperUnderBed", {-3.27f, 2.65f, -0.29f}, {}},
    {&A::jumpScareDrop, "JumpScareDrop", {1.14f, -0.1f, 3.75f}, {0, -90, 0}},
    {&A::bearInOven, "BearInOven", {-4.15f, 0.4f, 10.2f}, {-18, 180, 0}},
    {&A::babyOnCushion, "BabyOnCushion", {-5.736f, 2.76f, 0.018f}, {0, 40, 0}},
    {&A::ritualFloat, "RitualFloat", {1.83f, 1.7f, 0.94f}, {}},
    {&A::ritualTable, "RitualTable", {1.83f, 1.02f, 1.21f}, {-83, 0, 0}},
    {&A::boyInBathroom, "BoyInBathroom", {0.53f, 2.52f, 1.4f}, {0, 180, 0}},
    {&A::boyOnPlatformBed, "BoyOnPlatformBed", {-0.64f, 2.8f, 7.6f}, {0, 90, 0}},
    {&A::bottleAmbush, "BottleAmbush", {-0.66f, 1.14f, 10.17f}, {-90, 0, 0}},
    {&A::farPositionA, "FarPositionA", {30, 30, 30}, {}},
    {&A::farPositionB, "FarPositionB", {31, 31, 31}, {}},
    {&A::boyOnBench, "BoyOnBench", {-4.9f, 0.75f, 10.42f}, {0, 90, 0}},
    {&A::bottleReveal, "BottleReveal", {-1.77f, 1.05f, 10.17f}, {-90, 0, 0}},
    {&A::girlScare, "GirlScare", {-1.99f, 0.75f, 8.8f}, {0, 23, 0}},
    {&A::girlScarePlayer, "GirlScarePlayer", {-1.8f, 0.82f, 9.2f}, {0, -156, 2}},
    {&A::ritualFloatLow, "RitualFloatLow", {1.83f, 1.55f, 0.94f}, {}},
    {&A::finalGirl, "FinalGirl", {-3.94f, 3.29f, 0.31f}, {0, -21.9f, 0}},
    {&A::finalBoy, "FinalBoy", {-3.18f, 3.36f, 1.0f}, {0, -45, 0}},
    {&A::finalScarePlayer, "FinalScarePlayer", {-4.96f, 3.33f, 3.03f}, {1.67f, -212.44f, 1.1f}},
};

}  // namespace

// Every furniture field named as a parent in the table must already refer to an object, since it
// is dereferenced here. Row order is free, because no anchor is the parent of another.
HouseAnchors BuildAnchors(Transform& root, const HouseFurniture& furniture) {
  HouseAnchors anchors;
  for (const AnchorRow& row : kAnchors) {
    Transform& parent = row.parent ? (furniture.*row.parent)->transform() : root;
    // A field of HouseAnchors that has no row keeps its default Ref, so a new anchor needs both a
    // field and a row.
    anchors.*row.slot = &MakeObject(parent, row.name, row.position, row.euler).transform();
  }
  return anchors;
}

}  // namespace game::house
