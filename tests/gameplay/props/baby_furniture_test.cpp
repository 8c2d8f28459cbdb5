#include <gtest/gtest.h>

#include <functional>

#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/changing_table_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "gameplay/support/prop_checks.h"
#include "gameplay/support/prop_level.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/physics/box_collider.h"

namespace {

using engine::Euler;
using engine::GameObject;
using engine::Vector3;
using test::Near;
using test::Pairs;
using test::PropScene;
using test::SameRotation;

// A prop on the hub's ray, and the carried baby.
class Furniture : public testing::Test {
 protected:
  template <class Prop>
  Prop& Target(const char* name) {
    return scene.rig.AddTarget(name).AddComponent<Prop>();
  }
  void Carry() {
    world.Step();
    baby.transform().SetParent(&*scene.rig.hub->babyPos);
    baby.isPicked = true;
    scene.rig.CarryBaby(baby.gameObject());
  }
  bool HandsEmpty() const {
    return !scene.rig.hub->handlingAnItem && !scene.rig.hub->isHoldingBaby &&
           !scene.rig.dropButton->activeSelf();
  }

  test::World world;
  PropScene scene{world, 3};
  test::FakeBaby& baby = *scene.baby;
};

struct PlacementCase {
  const char* prop;
  std::function<void(Furniture&, GameObject& target)> add;
  const char* animState;
  Vector3 position;  // in the prop's space when parented to it, else world
  Vector3 rotation;
  float seconds;
  bool parentedToProp;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.prop;
}

class Placements : public Furniture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placements, TheHubPutsTheCarriedBabyDownOnThePropsPose) {
  const PlacementCase& c = GetParam();
  // The hub finds the oven from its interior's collider, the others by their own.
  auto& target = scene.rig.AddTarget(c.prop, std::string(c.prop) == "oven");
  c.add(*this, target);
  Carry();
  world.Tap("Jump");

  EXPECT_EQ(
      test::CallsOf("Baby.ActivateAnAnimState"),
      (std::vector<std::string>{std::string("Baby.ActivateAnAnimState(") + c.animState + ")"}));
  EXPECT_FALSE(baby.IS_PICKED());
  EXPECT_TRUE(HandsEmpty());
  EXPECT_EQ(baby.transform().parent(), c.parentedToProp ? &target.transform() : nullptr);
  EXPECT_EQ(test::SoundCount("PickingItem"), 1);

  // The press's frame ran the tweens once already.
  world.StepSeconds(c.seconds - 0.04);
  engine::Transform& body = baby.transform();
  const auto position = [&] { return c.parentedToProp ? body.localPosition() : body.position(); };
  const auto rotation = [&] { return c.parentedToProp ? body.localRotation() : body.rotation(); };
  EXPECT_FALSE(Near(position(), c.position));
  world.Step();
  EXPECT_TRUE(Near(position(), c.position));
  EXPECT_TRUE(SameRotation(rotation(), Euler(c.rotation)));
}

template <class Prop>
std::function<void(Furniture&, GameObject&)> Add(std::function<void(Prop&)> extra = {}) {
  return [extra](Furniture&, GameObject& target) {
    auto& prop = target.AddComponent<Prop>();
    if (extra) extra(prop);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Props, Placements,
    testing::Values(
        PlacementCase{"bed",
                      Add<game::BabyBedManaging>([](game::BabyBedManaging& bed) {
                        bed.overlapCenterTR = &bed.transform();
                      }),
                      "LayOnBed",
                      {-5.6f, 3.05f, 0.765f},
                      {-85, 0, 0},
                      0.05f,
                      false},
        PlacementCase{"chair",
                      Add<game::BabyChairManaging>(),
                      "SitOnTable",
                      {0.027f, 0.41f, 0.085f},
                      {0, 0, 0},
                      0.15f,
                      true},
        PlacementCase{"changing table",
                      Add<game::ChangingTableManaging>(),
                      "LayOnChangeDesk",
                      {-4.95f, 1.01f, -1.145f},
                      {-75, 0, 0},
                      0.1f,
                      false},
        PlacementCase{"oven",
                      [](Furniture&, GameObject& target) {
                        auto& oven = target.AddComponent<game::OvenManaging>();
                        oven.isOpen = true;
                        oven.ovenDoorTR = &target.transform();
                        oven.interiorBoxCol =
                            target.transform().GetChild(0).GetComponent<engine::BoxCollider>();
                      },
                      "LayOnBed",
                      {-4.148f, 0.4f, 10.075f},
                      {-70, 180, 0},
                      0.15f,
                      false},
        PlacementCase{"sofa",
                      [](Furniture&, GameObject& target) {
                        target.AddComponent<game::SofaManaging>().tvGameVideoPlayer =
                            &GameObject::Create("TV").AddComponent<engine::VideoPlayer>();
                      },
                      "StayOnGround",
                      {-1.6f, 0.13f, 2.66f},
                      {0, 180, 0},
                      0.25f,
                      false}));

TEST_F(Furniture, FullFlagsAreSetByThePlacements) {
  auto& chair = world.Create("Chair").AddComponent<game::BabyChairManaging>();
  auto& table = world.Create("Table").AddComponent<game::ChangingTableManaging>();
  auto& bed = world.Create("Bed").AddComponent<game::BabyBedManaging>();
  chair.PutDownTheBaby(baby);
  table.PutBabyOnChangingDesk(baby);
  bed.PutTheBabyInBed(baby);
  EXPECT_TRUE(chair.chairIsFull);
  EXPECT_TRUE(table.changingDeskIsFull);
  EXPECT_TRUE(bed.isBabyOnBed);
}

// A script placing a baby the player does not hold leaves the player's item held.
TEST_F(Furniture, AScriptPlacementKeepsTheItemThePlayerHolds) {
  world.Step();
  auto& bottle = scene.rig.AddLoose("Bottle");
  scene.rig.HoldItem(bottle, "milkBottle");
  world.Create("Chair").AddComponent<game::BabyChairManaging>().PutDownTheBaby(baby);
  EXPECT_TRUE(scene.rig.hub->handlingAnItem);
  EXPECT_EQ(scene.rig.hub->heldObject, &bottle);
  EXPECT_TRUE(scene.rig.dropButton->activeSelf());
}

struct BedReportCase {
  int level;
  Pairs awaited;
  Pairs babyAccepted;
  Pairs bearAccepted;
};

void PrintTo(const BedReportCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class BedReports : public testing::TestWithParam<BedReportCase> {};

TEST_P(BedReports, TheBabyAndTheBearToyReportTheLevelsPairs) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& bed = world.Create("Bed").AddComponent<game::BabyBedManaging>();
  scene.level->AwaitPairs(GetParam().awaited);
  bed.PutTheBabyInBed(*scene.baby);
  EXPECT_EQ(scene.level->accepted, GetParam().babyAccepted);

  scene.level->AwaitPairs(GetParam().awaited);
  scene.level->accepted.clear();
  bed.PutBearToyInBed(world.Create("Bear").transform());
  EXPECT_EQ(scene.level->accepted, GetParam().bearAccepted);
}

INSTANTIATE_TEST_SUITE_P(Levels, BedReports,
                         testing::Values(BedReportCase{1, {{3, 0}, {6, 0}}, {{3, 0}, {6, 0}}, {}},
                                         BedReportCase{2, {{2, 0}}, {{2, 0}}, {}},
                                         BedReportCase{3, {{0, 1}}, {}, {{0, 1}}},
                                         BedReportCase{4, {{4, 0}}, {{4, 0}}, {}},
                                         BedReportCase{5, {{0, 1}, {4, 0}}, {}, {}},
                                         BedReportCase{6, {{5, 2}}, {{5, 2}}, {}}));

struct OccupantCase {
  const char* name;
  Vector3 position;
  int layer;
  bool full;
};

void PrintTo(const OccupantCase& c, std::ostream* os) {
  *os << c.name;
}

class BedOccupancy : public Furniture, public testing::WithParamInterface<OccupantCase> {};

TEST_P(BedOccupancy, OnlyAMonsterInTheBoxFillsTheBed) {
  auto& bed = Target<game::BabyBedManaging>("Bed");
  auto& center = world.Create("Overlap Center");
  center.transform().SetPosition({-5.6f, 3.2f, 0.765f});
  bed.overlapCenterTR = &center.transform();
  bed.overlapLayerMask = (1 << 0) | (1 << 8);
  auto& occupant = world.Create(GetParam().name);
  occupant.transform().SetPosition(GetParam().position);
  occupant.layer = GetParam().layer;
  occupant.AddComponent<engine::BoxCollider>().size = Vector3(0.2f);
  Carry();
  world.Step();
  EXPECT_EQ(bed.CheckBedFulluliness(), GetParam().full);

  world.Tap("Jump");
  EXPECT_EQ(bed.isBabyOnBed, !GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(
    Occupants, BedOccupancy,
    testing::Values(OccupantCase{"TigerMonster_L6_Final_2", {-5.3f, 3.0f, 1.1f}, 8, true},
                    OccupantCase{"Mattress", {-5.6f, 3.0f, 0.8f}, 0, false},
                    OccupantCase{"TigerMonster_Far", {-4.5f, 3.0f, 0.8f}, 8, false},
                    OccupantCase{"TigerMonster_Unmasked", {-5.6f, 3.0f, 0.8f}, 12, false},
                    OccupantCase{"tigermonster", {-5.6f, 3.0f, 0.8f}, 8, false}));

TEST_F(Furniture, TheBearToyLiesInTheBedAndOnlyTheHandsAreFreed) {
  auto& bed = Target<game::BabyBedManaging>("Bed");
  bed.afterPuttingBabyLayer = 10;
  auto& bear = scene.rig.AddLoose("Bear");
  world.Step();
  scene.rig.HoldItem(bear, "bearToy");
  world.Tap("Jump");
  EXPECT_EQ(bear.transform().parent(), &bed.transform());
  EXPECT_EQ(bed.gameObject().layer, 10);
  EXPECT_FALSE(scene.rig.hub->handlingAnItem);
  EXPECT_FALSE(scene.rig.dropButton->activeSelf());
  EXPECT_EQ(scene.rig.hub->heldObject, &bear);
  EXPECT_EQ(scene.rig.hub->lastHandledItemName, "bearToy");
  world.StepSeconds(0.15);
  EXPECT_TRUE(Near(bear.transform().localPosition(), {0, 0, 0.004f}));
  EXPECT_TRUE(SameRotation(bear.transform().localRotation(), Euler(-33.5f, 30, 150)));
  EXPECT_EQ(test::SoundCount("PickingItem"), 0);
}

struct TableReportCase {
  int level;
  Pairs awaited;
  Pairs tableAccepted;
  Pairs supportAccepted;
};

void PrintTo(const TableReportCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class ChangingTableReports : public testing::TestWithParam<TableReportCase> {};

TEST_P(ChangingTableReports, TheTableAndTheDiaperSupportReportTheLevelsPairs) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& table = world.Create("Table").AddComponent<game::ChangingTableManaging>();
  auto& support = world.Create("Support").AddComponent<game::DiaperSupportManaging>();
  support.diaperToManage = &world.Create("Diaper").AddComponent<test::FakeDiaper>();
  scene.level->AwaitPairs(GetParam().awaited);
  table.PutBabyOnChangingDesk(*scene.baby);
  EXPECT_EQ(scene.level->accepted, GetParam().tableAccepted);

  scene.level->AwaitPairs(GetParam().awaited);
  scene.level->accepted.clear();
  support.PutTheDiaperBackOnTable();
  EXPECT_EQ(scene.level->accepted, GetParam().supportAccepted);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChangingTableReports,
                         testing::Values(TableReportCase{1, {{2, 0}, {2, 2}}, {{2, 0}}, {}},
                                         TableReportCase{1, {{2, 2}}, {}, {{2, 2}}},
                                         TableReportCase{2, {{1, 0}}, {{1, 0}}, {}},
                                         TableReportCase{4, {{1, 0}}, {{1, 0}}, {}},
                                         TableReportCase{5, {{4, 0}}, {{4, 0}}, {}},
                                         TableReportCase{3, {{2, 0}, {2, 2}}, {}, {}}));

TEST_F(Furniture, TheCarriedDiaperGoesBackOnItsSupport) {
  auto& support = Target<game::DiaperSupportManaging>("Support");
  support.onDiaperOnLayer = 10;
  support.isDiaperON = false;
  auto& diaper = scene.rig.AddLoose("Diaper").AddComponent<test::FakeDiaper>();
  diaper.isPicked = true;
  diaper.gameObject().layer = 12;
  support.diaperToManage = &diaper;
  world.Step();
  scene.rig.HoldItem(diaper.gameObject(), "babyDiaper");
  world.Tap("Jump");
  EXPECT_TRUE(HandsEmpty());
  EXPECT_FALSE(diaper.isPicked);
  EXPECT_EQ(diaper.transform().parent(), &support.transform());
  EXPECT_EQ(diaper.gameObject().layer, 8);
  EXPECT_TRUE(support.isDiaperON);
  EXPECT_EQ(support.gameObject().layer, 10);
  world.StepSeconds(0.25);
  EXPECT_TRUE(Near(diaper.transform().localPosition(), {0.14f, 0.95f, 0.13f}));
  EXPECT_TRUE(SameRotation(diaper.transform().localRotation(), Euler(0, 90, 0)));
}

class Oven : public Furniture {
 protected:
  Oven() {
    auto& object = scene.rig.AddTarget("Oven", true);
    oven = &object.AddComponent<game::OvenManaging>();
    door = &world.Create("Oven Door", &object.transform()).transform();
    door->SetLocalEulerAngles({-90, 0, 0});
    oven->ovenDoorTR = door;
    oven->interiorBoxCol = object.transform().GetChild(0).GetComponent<engine::BoxCollider>();
    oven->ovenFireVFX = &object.AddComponent<engine::ParticleSystem>();
    world.Step();
  }
  bool InteriorOn() const { return oven->interiorBoxCol->enabled(); }

  game::OvenManaging* oven = nullptr;
  engine::Transform* door = nullptr;
};

TEST_F(Oven, TheHubOpensAndClosesTheDoorThroughTheInterior) {
  world.Tap("Jump");
  EXPECT_TRUE(oven->isOpen);
  world.StepSeconds(0.25);
  EXPECT_TRUE(SameRotation(door->localRotation(), Euler(-25, 0, 0)));
  world.Tap("Jump");
  EXPECT_FALSE(oven->isOpen);
  world.StepSeconds(0.25);
  EXPECT_TRUE(SameRotation(door->localRotation(), Euler(-90, 0, 0)));
  EXPECT_EQ(test::SoundCount("PickingItem"), 2);
}

TEST_F(Oven, TheFireKeepsTheDoorOpenAndTheInteriorReachable) {
  oven->OpenUpOvenDoor();
  oven->ControlFireVFXState(true);
  EXPECT_TRUE(oven->isOnFire);
  EXPECT_TRUE(oven->ovenFireVFX->isPlaying());
  oven->OnFireShutDown();
  EXPECT_FALSE(InteriorOn());

  // Opening an open oven only switches the interior back on while it burns.
  oven->OpenUpOvenDoor();
  EXPECT_TRUE(InteriorOn());
  oven->CloseUpOvenDoor();
  EXPECT_TRUE(oven->isOpen);
  EXPECT_EQ(test::SoundCount("PickingItem"), 1);

  oven->ControlFireVFXState(false);
  EXPECT_FALSE(oven->ovenFireVFX->isPlaying());
  oven->CloseUpOvenDoor();
  EXPECT_FALSE(oven->isOpen);
}

TEST_F(Oven, ABabyInsideCriesUntilItIsTakenOut) {
  oven->OpenUpOvenDoor();
  oven->PutBabyInTheOven(baby);
  EXPECT_TRUE(oven->ovenIsFull);
  EXPECT_FALSE(InteriorOn());
  ASSERT_EQ(test::SoundCount("BabyCry"), 1);
  EXPECT_TRUE(Near(*engine::AudioToolkit::PlayLog().back().position, baby.headRigTR->position()));
  EXPECT_TRUE(engine::AudioToolkit::IsPlaying("BabyCry"));

  // Closing a full oven leaves the interior off.
  oven->CloseUpOvenDoor();
  EXPECT_FALSE(InteriorOn());
  oven->OnBabyOutOfOven(baby);
  EXPECT_TRUE(InteriorOn());
  EXPECT_FALSE(engine::AudioToolkit::IsPlaying("BabyCry"));
}

}  // namespace
