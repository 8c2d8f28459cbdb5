#include "gameplay/levels/trigger_volumes.h"

#include <gtest/gtest.h>

#include "gameplay/support/prop_checks.h"
#include "gameplay/support/prop_level.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace {

using test::CallsOf;
using test::Pairs;
using test::PropScene;

// A volume away from the player's start, and the way in.
class Volume {
 public:
  Volume(PropScene& scene, int index) : scene_(scene) {
    auto& object = scene.world.Create("Volume");
    object.transform().SetPosition({5, 1, 5});
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    trigger = &object.AddComponent<game::SpecialTriggers>();
    trigger->triggerIndex = index;
    scene.rig.body->tag = "Player";
  }
  // The player's collider entering, as the physics reports it.
  void Enter() { trigger->OnTriggerEnter(*scene_.rig.body->GetComponent<engine::Collider>()); }

  game::SpecialTriggers* trigger = nullptr;

 private:
  PropScene& scene_;
};

TEST(TriggerVolume, ThePlayerWalkingInReportsOnceAndOtherCollidersNothing) {
  test::World world;
  PropScene scene(world, 4);
  Volume volume(scene, 3);
  scene.level->AwaitPairs({{5, 0}, {5, 0}});

  auto& item = world.Create("Dropped Item");
  item.AddComponent<engine::Rigidbody>().isKinematic = true;
  item.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.2f);
  item.transform().SetPosition({5, 1, 5});
  world.Step(2);
  EXPECT_TRUE(scene.level->accepted.empty());

  scene.rig.body->transform().SetPosition({5, 1, 5});
  world.Step(3);
  EXPECT_EQ(scene.level->accepted, (Pairs{{5, 0}}));

  // Out and in again repeats the row.
  scene.rig.body->transform().SetPosition({0, 1, 0});
  world.Step(3);
  scene.rig.body->transform().SetPosition({5, 1, 5});
  world.Step(3);
  EXPECT_EQ(scene.level->accepted, (Pairs{{5, 0}, {5, 0}}));
}

struct ReportRowCase {
  int level;
  int index;
  game::MilestonePair pair;
};

void PrintTo(const ReportRowCase& c, std::ostream* os) {
  *os << "level " << c.level << " volume " << c.index;
}

class AnyStepRows : public testing::TestWithParam<ReportRowCase> {};

TEST_P(AnyStepRows, EnteringReportsTheVolumesPairWhateverTheStep) {
  test::World world;
  PropScene scene(world, GetParam().level);
  Volume volume(scene, GetParam().index);
  scene.level->AwaitAtStep(7, {GetParam().pair});
  volume.Enter();
  EXPECT_EQ(scene.level->accepted, (Pairs{GetParam().pair}));
}

INSTANTIATE_TEST_SUITE_P(Rows, AnyStepRows,
                         testing::Values(ReportRowCase{3, 1, {0, 0}}, ReportRowCase{3, 2, {2, 0}},
                                         ReportRowCase{3, 3, {2, 1}}, ReportRowCase{4, 1, {2, 0}},
                                         ReportRowCase{4, 2, {2, 1}}, ReportRowCase{4, 3, {5, 0}},
                                         ReportRowCase{5, 1, {1, 3}}, ReportRowCase{5, 2, {5, 0}},
                                         ReportRowCase{5, 3, {6, 0}}, ReportRowCase{6, 1, {0, 0}},
                                         ReportRowCase{6, 2, {1, 0}}, ReportRowCase{6, 3, {2, 1}},
                                         ReportRowCase{6, 4, {6, 0}}));

struct StepRowCase {
  int level;
  int index;
  int step;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
};

void PrintTo(const StepRowCase& c, std::ostream* os) {
  *os << "level " << c.level << " volume " << c.index << " step " << c.step;
}

class StepRows : public testing::TestWithParam<StepRowCase> {};

TEST_P(StepRows, EnteringActsOnlyAtTheRowsStepAndOnEveryEntry) {
  const StepRowCase& c = GetParam();
  test::World world;
  PropScene scene(world, c.level);
  Volume volume(scene, c.index);
  scene.level->levelStepCount = c.step;
  volume.Enter();
  volume.Enter();
  EXPECT_EQ(CallsOf("Level."), c.events);
  EXPECT_EQ(test::Sounds(), c.sounds);
}

std::vector<std::string> Twice(const std::string& what) {
  return {what, what};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepRows,
    testing::Values(StepRowCase{2, 2, 6, Twice("Level.WrapUpSpecialTwo"), {}},
                    StepRowCase{2, 2, 7, {}, {}},
                    StepRowCase{2, 3, 8, Twice("Level.TriggerLevelTwoSpecialThree"), {}},
                    StepRowCase{2, 3, 6, {}, {}},
                    StepRowCase{6, 5, 17, Twice("Level.PrepareFinalChaos"), {}},
                    StepRowCase{6, 5, 16, {}, {}}, StepRowCase{1, 2, 14, {}, Twice("BabyLaugh")},
                    StepRowCase{1, 2, 13, {}, {}},
                    // Played once per scene load, and not used up before its step.
                    StepRowCase{3, 5, 11, {}, {"scarySurprise"}}, StepRowCase{3, 5, 10, {}, {}},
                    // Numbers without a row on their level.
                    StepRowCase{3, 4, 11, {}, {}}, StepRowCase{5, 4, 15, {}, {}},
                    StepRowCase{1, 3, 13, {}, {}}));

TEST(TriggerVolume, LevelOneVolumeOneSoundsOnlyWhenItCompletesItsStep) {
  test::World world;
  PropScene scene(world, 1);
  Volume volume(scene, 1);
  scene.level->AwaitAtStep(12, {{4, 0}, {5, 0}});
  volume.Enter();
  EXPECT_TRUE(test::Sounds().empty());

  scene.level->levelStepCount = 13;
  volume.Enter();
  volume.Enter();
  EXPECT_EQ(scene.level->accepted, (Pairs{{5, 0}}));
  EXPECT_EQ(test::Sounds(), (std::vector<std::string>{"SuperNaturalSFX"}));
}

TEST(TriggerVolume, LevelOneVolumeTwoStopsTheCryAndLaughsOnTheBabysHead) {
  test::World world;
  PropScene scene(world, 1);
  Volume volume(scene, 2);
  engine::AudioToolkit::Play("BabyCry");
  scene.level->levelStepCount = 14;
  volume.Enter();
  EXPECT_FALSE(engine::AudioToolkit::IsPlaying("BabyCry"));
  const auto& laugh = engine::AudioToolkit::PlayLog().back();
  EXPECT_EQ(laugh.item, "BabyLaugh");
  EXPECT_TRUE(test::Near(*laugh.position, scene.baby->headRigTR->position()));
}

TEST(TriggerVolume, WithoutAPlayerOrAManagerNothingHappens) {
  test::World world;
  PropScene scene(world, 3);
  Volume volume(scene, 1);
  scene.level->AwaitPairs({{0, 0}});
  scene.rig.player->levelNumber = 2;  // a level without a manager
  volume.Enter();
  game::PlayerController::instance = nullptr;
  volume.Enter();
  EXPECT_TRUE(scene.level->accepted.empty());
}

}  // namespace
