/*
 * Finishes a level in a fixture scene and checks what happens, in which order and after how many
 * seconds. EndLevel picks the way the level is finished, the world is stepped through simulated
 * time, and the shared Timeline collects the entries to compare. Timeline::Get().Start() has to
 * come after the scene is set up and before the end is triggered, because it clears the entries
 * and sets time zero. Further tests cover the closing of the last objective group, the scene
 * chosen from the stored progress and the conditions under which the last step acts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gameplay/levels/level_fixture.h"
#include "platform/storage/player_prefs.h"

namespace {

using test::LevelScene;
using test::Timeline;
using Entries = std::vector<std::string>;

struct EndCase {
  int level;
  Entries timeline;
};

// Levels 3 to 5 end at the gaming PC on their final step; 1, 2 and 6 by their script.
void EndLevel(LevelScene& scene) {
  // Maps a level to the step count at which TriggerLastSceneStep acts. EndLevel sets the count
  // directly, so the steps before it do not run; a level missing from the map, such as 2, goes
  // through StartLevelEnd.
  const std::map<int, int> finalSteps = {{3, 12}, {4, 16}, {5, 15}};
  const int level = scene.manager->levelNumber();
  if (finalSteps.count(level)) {
    scene.manager->levelStepCount = finalSteps.at(level);
    scene.manager->TriggerLastSceneStep();
  } else {
    scene.manager->StartLevelEnd();
  }
}

class LevelEnd : public testing::TestWithParam<EndCase> {};

TEST_P(LevelEnd, RunsTheLevelsOrderAndWaits) {
  test::World world;
  LevelScene scene(world, GetParam().level);
  // Selects the second recorded clip, which level 3 plays as "phone message 1".
  scene.manager->phoneRecordIndex = 1;
  scene.RunIntro();
  // Shown before Start, so its own "shown" entry is cleared; levels 4 and 5 then have a visible
  // line to hide.
  scene.Line(7, 0).SetActive(true);
  Timeline::Get().Start();

  EndLevel(scene);
  // The longest case, level 6, loads its scene at 27.5 s, so 30 s covers all six.
  world.StepSeconds(30.0);

  EXPECT_EQ(Timeline::Get().entries(), GetParam().timeline);
  EXPECT_EQ(scene.ratings, 1);
}

// Levels 1 to 5 store level + 1 and load one index above that: level 1 stores 2 and loads 3. Level
// 6 stores 1 and loads index 1.
INSTANTIATE_TEST_SUITE_P(
    Frame, LevelEnd,
    testing::Values(EndCase{1,
                            {"0.0 win shown", "0.0 store 2", "0.0 complete Level_01", "5.0 rating",
                             "5.0 load 3"}},
                    EndCase{2,
                            {"0.0 win shown", "0.0 store 3", "0.0 complete Level_02", "5.0 rating",
                             "5.0 load 4"}},
                    EndCase{3,
                            {"0.0 baby hidden", "1.5 sound DoorOPEN", "2.0 phone message 1",
                             "2.0 complete Level_03", "8.0 win shown", "8.0 store 4", "8.0 rating",
                             "8.0 load 5"}},
                    EndCase{4,
                            {"0.0 boy hidden", "0.0 objective 7.0 hidden", "0.0 complete Level_04",
                             "5.0 win shown", "5.0 store 5", "5.0 rating", "5.0 load 6"}},
                    EndCase{5,
                            {"0.0 boy hidden", "0.0 objective 7.0 hidden", "0.0 complete Level_05",
                             "5.0 win shown", "5.0 store 6", "5.0 rating", "5.0 load 7"}},
                    EndCase{6,
                            {"5.0 complete Level_06", "5.0 instructions hidden",
                             "10.0 goodnight shown", "12.5 goodnight hidden", "12.5 win shown",
                             "12.5 store 1", "27.5 rating", "27.5 load 1"}}),
    [](const testing::TestParamInfo<EndCase>& info) {
      return "Level" + std::to_string(info.param.level);
    });

TEST(LevelEndGroups, LevelsFourAndFiveCloseTheLastGroup) {
  test::World world;
  LevelScene scene(world, 4);
  scene.RunIntro();
  scene.Line(7, 0).SetActive(true);

  EndLevel(scene);

  // No time has been stepped since the trigger, so the group must close within that call.
  EXPECT_FALSE(scene.Line(7, 0).activeSelf());
  EXPECT_EQ(scene.Text(7).text, "Group 7 (Complete)");
  EXPECT_TRUE(scene.rig.player->blockPlayer);
}

// The progress read back before the load indexes the build: anything but a
// level goes to the main menu.
TEST(LevelEndProgress, AStoredValueOutsideTheLevelsLoadsTheMainMenu) {
  struct Case {
    int overwritten;  // 0 leaves the stored value alone
    const char* load;
  };
  for (const Case& c : {Case{0, "5.0 load 3"}, Case{6, "5.0 load 7"}, Case{7, "5.0 load 1"},
                        Case{9, "5.0 load 1"}, Case{-2, "5.0 load 1"}}) {
    SCOPED_TRACE(c.overwritten);
    test::World world;
    LevelScene scene(world, 1);
    scene.RunIntro();
    Timeline::Get().Start();
    scene.manager->StartLevelEnd();
    // Lets the end routine make its own store first; the overwrite then falls into the 5 s wait
    // before the value is read back.
    world.Step();
    if (c.overwritten != 0) {
      engine::PlayerPrefs::SetInt(game::LevelManagerBase::levelProgressPrefKey, c.overwritten);
    }

    world.StepSeconds(6.0);

    // back() needs a non-empty vector. The load is the last entry because the timeline takes
    // nothing after it.
    ASSERT_FALSE(Timeline::Get().entries().empty());
    EXPECT_EQ(Timeline::Get().entries().back(), c.load);
  }
}

TEST(LastSceneStep, ActsOnlyAtTheFinalStepAndOnce) {
  test::World world;
  LevelScene scene(world, 3);
  scene.RunIntro();
  scene.rig.standUpButton->SetActive(true);

  // One short of level 3's final step, 12, so the call must change nothing.
  scene.manager->levelStepCount = 11;
  scene.manager->TriggerLastSceneStep();
  EXPECT_FALSE(scene.manager->lastStepTriggered);
  EXPECT_TRUE(scene.baby->gameObject().activeSelf());

  scene.manager->levelStepCount = 12;
  scene.manager->TriggerLastSceneStep();
  // The repeat must not start a second end; the single rating counted below confirms it.
  scene.manager->TriggerLastSceneStep();

  EXPECT_TRUE(scene.manager->lastStepTriggered);
  EXPECT_FALSE(scene.baby->gameObject().activeSelf());
  EXPECT_FALSE(scene.rig.standUpButton->activeSelf());
  EXPECT_FALSE(scene.rig.player->blockPlayer) << "level 3 leaves the player free";
  EXPECT_EQ(scene.manager->levelStepCount, 12);
  // The level end loads the next scene, which ends the objects above.
  world.StepSeconds(10.0);
  EXPECT_EQ(scene.ratings, 1);
}

TEST(LastSceneStep, DoesNothingOnLevelsTheComputerDoesNotEnd) {
  for (int level : {1, 2, 6}) {
    SCOPED_TRACE(level);
    test::World world;
    LevelScene scene(world, level);
    scene.RunIntro();
    // Steps 1 to 20 include 12, 15 and 16, the final steps of the levels that do end at the
    // computer.
    for (int step = 1; step <= 20; ++step) {
      scene.manager->levelStepCount = step;
      scene.manager->TriggerLastSceneStep();
    }
    world.StepSeconds(30.0);

    EXPECT_FALSE(scene.manager->lastStepTriggered);
    EXPECT_EQ(scene.ratings, 0);
  }
}

}  // namespace
