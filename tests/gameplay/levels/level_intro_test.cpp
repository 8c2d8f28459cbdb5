#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/levels/level_fixture.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/routine.h"

namespace {

using test::LevelScene;

struct IntroCase {
  int level;
  bool headerLit;  // else line (0, 0)
  std::vector<std::string> calls;
  std::vector<std::string> sounds;
};

class Intro : public testing::TestWithParam<IntroCase> {};

TEST_P(Intro, ShowsTheObjectivesAfterFiveSeconds) {
  const IntroCase& c = GetParam();
  test::World world;
  LevelScene scene(world, c.level);
  world.Step();
  world.StepSeconds(4.9);
  EXPECT_TRUE(scene.manager->introPanel->activeSelf());
  EXPECT_FALSE(scene.manager->instructionsPanel->activeSelf());

  world.StepSeconds(0.1);

  EXPECT_FALSE(scene.manager->introPanel->activeSelf());
  EXPECT_TRUE(scene.manager->instructionsPanel->activeSelf());
  EXPECT_EQ(scene.Animator(0).GetBool("OnDuty"), c.headerLit);
  EXPECT_EQ(scene.Animator(0, 0).GetBool("OnDuty"), !c.headerLit);
  EXPECT_EQ(test::PropCalls(), c.calls);
  std::vector<std::string> sounds;
  for (const auto& record : engine::AudioToolkit::PlayLog()) sounds.push_back(record.item);
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(scene.gamingRoomDoor->isLocked, c.level == 6);
  const auto& events = engine::EngineAnalytics::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, "level_start");
  EXPECT_EQ(events[0].name, "Level_0" + std::to_string(c.level));
}

INSTANTIATE_TEST_SUITE_P(
    Frame, Intro,
    testing::Values(IntroCase{1, true, {"Phone.ControlPhoneRing(true)"}, {}},
                    IntroCase{2, false, {}, {}},
                    IntroCase{3, true, {"Baby.ActivateAnAnimState(StayOnGround)"}, {"BabyCry"}},
                    IntroCase{4, false, {}, {}},
                    IntroCase{5, true, {"Phone.ControlPhoneRing(true)"}, {}},
                    IntroCase{6, false, {}, {"BabyCry"}}),
    [](const testing::TestParamInfo<IntroCase>& info) {
      return "Level" + std::to_string(info.param.level);
    });

TEST(IntroSounds, TheCriesComeFromTheRightBaby) {
  test::World world;
  LevelScene three(world, 3);
  three.RunIntro();
  ASSERT_EQ(engine::AudioToolkit::PlayLog().size(), 1u);
  ASSERT_TRUE(engine::AudioToolkit::PlayLog()[0].position.has_value());
  EXPECT_EQ(*engine::AudioToolkit::PlayLog()[0].position, three.baby->headRigTR->position());
}

// A level whose tutorial holds the objectives back for 7 s.
class TutorialLevel : public game::LevelManager<TutorialLevel> {
 public:
  TutorialLevel() : LevelManager(1) {}

 protected:
  void SetUpLevel() override {}
  std::optional<engine::Routine> IntroTutorial() override { return Tutorial(); }

 private:
  engine::Routine Tutorial() { co_await engine::WaitSeconds(7.0); }
};

TEST(IntroTutorial, HoldsTheObjectivesAndTheLevelStartBack) {
  test::World world;
  LevelScene scene(world, 1);
  scene.manager->gameObject().SetActive(false);
  auto& object = world.Create("Tutorial Level");
  object.SetActive(false);
  auto& level = object.AddComponent<TutorialLevel>();
  level.introPanel = scene.manager->introPanel;
  level.instructionsPanel = scene.manager->instructionsPanel;
  level.allGroups = scene.manager->allGroups;
  level.phoneScript = scene.phone;
  object.SetActive(true);
  world.Step();

  world.StepSeconds(5.0);
  EXPECT_FALSE(level.introPanel->activeSelf());
  world.StepSeconds(6.9);
  EXPECT_FALSE(level.instructionsPanel->activeSelf());
  EXPECT_TRUE(engine::EngineAnalytics::Events().empty());
  world.StepSeconds(0.2);

  EXPECT_TRUE(level.instructionsPanel->activeSelf());
  ASSERT_EQ(engine::EngineAnalytics::Events().size(), 1u);
  EXPECT_EQ(engine::EngineAnalytics::Events()[0].name, "Level_01");
}

}  // namespace
