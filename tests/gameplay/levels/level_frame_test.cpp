/*
 * Checks how a level manager accepts milestone reports and how reports find the manager. A
 * hand-written step table records its actions through NoteCall, and the tests compare those calls,
 * the step count and the analytics events sent. A pair counts only while its step is current, and
 * an accepted step runs its action, raises the count and sends one event. Managers can be found
 * only after their first frame, so the tests step the world before they expect a report to arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/levels/level_fixture.h"
#include "gameplay/levels/level_reports.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/audio/audio_toolkit.h"

namespace {

using engine::EngineAnalytics;
using test::FixtureLevel;
using test::LevelScene;

// "group.stone" of each milestone event, in order.
std::vector<std::string> Milestones() {
  std::vector<std::string> sent;
  for (const auto& event : EngineAnalytics::Events()) {
    // Other kinds of event lack these parameters, and at() throws on a missing key.
    if (event.kind != "custom") continue;
    sent.push_back(std::to_string(std::get<int>(event.parameters.at("groupIndex"))) + "." +
                   std::to_string(std::get<int>(event.parameters.at("stoneIndex"))));
  }
  return sent;
}

// A level-2 scene with six steps, where row n - 1 of the table is step n. Steps 3 and 5 report
// milestones from inside their own actions, to test reports that arrive while a step is being
// completed.
class Acceptance : public testing::Test {
 protected:
  Acceptance() {
    FixtureLevel& m = *scene.manager;
    // The text is captured by value, because the action runs long after this call has returned.
    auto note = [](std::string what) { return [what] { test::NoteCall(what); }; };
    m.steps = {
        {{1, 0}, note("step 1")},
        {{2, 0}, note("step 2")},
        // Chains the next step after its raise, before its own event.
        {{2, 1},
         [&m] {
           // The trailing true leaves the raise and the event to the action. RaiseStep makes 4
           // current, so (2, 2) is accepted and raises the count to 5 before the event for (2, 1)
           // is sent.
           test::NoteCall("step 3");
           m.RaiseStep();
           m.ValidateMilestone(2, 2);
           m.SendMilestoneAnalytics(2, 1);
         },
         true},
        {{2, 2}, note("step 4")},
        // Reports its own pair and the next before the raise: neither completes anything.
        {{3, 0},
         [&m] {
           // Step 5 is still being completed here: its own pair must not run it again, and (3, 1)
           // belongs to step 6, which is not yet current.
           test::NoteCall("step 5");
           m.ValidateMilestone(3, 0);
           m.ValidateMilestone(3, 1);
         }},
        {{3, 1}, note("step 6")},
    };
    scene.world.Step();
  }

  // Declared ahead of the scene, which is built inside it and keeps a reference to it.
  test::World world;
  LevelScene scene{world, 2};
};

TEST_F(Acceptance, EarlyRepeatedAndUnknownPairsAreIgnored) {
  FixtureLevel& m = *scene.manager;
  // The count goes 1, 1, 1, 2, 2, 3 over these calls: the early, unknown and repeated reports
  // leave it unchanged and are not saved for later.
  m.ValidateMilestone(2, 0);  // early
  m.ValidateMilestone(9, 9);  // unknown
  m.ValidateMilestone(1, 0);
  m.ValidateMilestone(1, 0);  // repeated
  m.ValidateMilestone(2, 0);  // now current

  EXPECT_EQ(test::PropCalls(), (std::vector<std::string>{"step 1", "step 2"}));
  EXPECT_EQ(m.levelStepCount, 3);
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"1.0", "2.0"}));
  EXPECT_TRUE(m.IsCurrentStep(2, 1));
  EXPECT_FALSE(m.IsCurrentStep(2, 0));
}

TEST_F(Acceptance, AChainedStepSendsItsEventFirst) {
  FixtureLevel& m = *scene.manager;
  for (auto [g, s] : {std::pair{1, 0}, {2, 0}, {2, 1}}) m.ValidateMilestone(g, s);

  // Three reports complete four steps, since step 3 brings step 4 along.
  EXPECT_EQ(m.levelStepCount, 5);
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"1.0", "2.0", "2.2", "2.1"}));
}

TEST_F(Acceptance, ReportsMadeBeforeTheRaiseCompleteNothing) {
  FixtureLevel& m = *scene.manager;
  // Jumps straight to step 5; the steps before it do not run and send no events.
  m.levelStepCount = 5;

  m.ValidateMilestone(3, 0);

  EXPECT_EQ(test::PropCalls(), std::vector<std::string>{"step 5"});
  // Had the inner (3, 1) been accepted, "step 6" would have run and the count would be 7.
  EXPECT_EQ(m.levelStepCount, 6);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"3.0"});
}

TEST_F(Acceptance, TheMilestoneEventNamesTheLevel) {
  scene.manager->ValidateMilestone(1, 0);

  // Stops the test before an empty list is indexed.
  ASSERT_EQ(EngineAnalytics::Events().size(), 1u);
  const engine::AnalyticsEvent& event = EngineAnalytics::Events()[0];
  EXPECT_EQ(event.name, "Milestones_02");
  EXPECT_EQ(std::get<std::string>(event.parameters.at("Scene")), "Level_02");
  EXPECT_EQ(std::get<int>(event.parameters.at("groupIndex")), 1);
  EXPECT_EQ(std::get<int>(event.parameters.at("stoneIndex")), 0);
}

TEST_F(Acceptance, AReporterAdvancesOnlyTheCurrentStepOfItsLevel) {
  // Level 2's pairs of this reporter are (1, 0) then (2, 0): one call runs one step.
  game::ReportToCurrentLevel({{1, {{3, 0}}}, {2, {{2, 0}, {1, 0}}}});

  EXPECT_EQ(test::PropCalls(), std::vector<std::string>{"step 1"});
  // The entry for level 3 is ignored in a level-2 scene, and (2, 0) stays open although it is
  // current after the call.
  EXPECT_EQ(scene.manager->levelStepCount, 2);
}

TEST(LevelRegistration, ReportsBeforeTheFirstFrameFindNoManager) {
  test::World world;
  LevelScene scene(world, 4);
  // A single step with an empty action; accepting it still raises the count to 2.
  scene.manager->steps = {{{0, 0}, {}}};

  // No frame has run yet, so the report reaches no manager and the count stays at 1.
  game::ReportToCurrentLevel({{4, {{0, 0}}}});
  EXPECT_EQ(scene.manager->levelStepCount, 1);
  EXPECT_EQ(game::CurrentLevel(), nullptr);

  world.Step();
  game::ReportToCurrentLevel({{4, {{0, 0}}}});

  EXPECT_EQ(scene.manager->levelStepCount, 2);
  EXPECT_EQ(game::CurrentLevel(), scene.manager);
  EXPECT_EQ(FixtureLevel::instance.get(), scene.manager);
  EXPECT_EQ(scene.manager->setUps, 1);
}

TEST(LevelRegistration, TheFirstManagerOfTheLoadedSceneStays) {
  test::World world;
  LevelScene scene(world, 3);
  world.Step();
  auto& other = world.Create("Second Manager").AddComponent<FixtureLevel>(3);
  other.introPanel = &world.Create("Other Intro");
  // Gives the second manager its first frame, the point at which it could have replaced the first.
  world.Step();

  EXPECT_EQ(FixtureLevel::instance.get(), scene.manager);
  EXPECT_EQ(game::LevelManagerBase::ForLevel(3), scene.manager);
}

TEST(LevelEvents, TheBurningOvenWithTheExtinguisherStartsTheLevelsFireEvent) {
  test::World world;
  LevelScene scene(world, 3);
  world.Step();
  // The fire event needs both halves: a burning oven as the target and the extinguisher in hand
  // when the button is tapped.
  scene.rig.AddTarget("Oven").AddComponent<test::FakeOven>().isOnFire = true;
  scene.rig.HoldItem(scene.rig.AddLoose("Extinguisher"), "extinguishero");

  world.Tap("Jump");

  EXPECT_EQ(scene.manager->specialEventsThree, 1);
  EXPECT_EQ(scene.rig.interstitials, 1);
}

}  // namespace
