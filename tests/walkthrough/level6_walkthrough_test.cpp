/*
 * Plays level 6 stretch by stretch through LevelSixRoute and checks the step after each one,
 * stopping at the first wrong step because the next stretch builds on it.
 */
#include <gtest/gtest.h>

#include "gameplay/levels/scene_six_manager.h"
#include "platform/ui/text.h"
#include "walkthrough/level6_route.h"

namespace test {
namespace {

TEST(Walkthrough, Level6) {
  World world;
  LevelSixRoute route(world);

  route.CalmTheGirl();
  ASSERT_EQ(route.Step(), 4);
  route.TheKitchenFire();
  ASSERT_EQ(route.Step(), 8);
  route.TheGirlsScare();
  ASSERT_EQ(route.Step(), 10);
  route.HealTheGirl();
  ASSERT_EQ(route.Step(), 13);
  route.StopTheRitual();
  ASSERT_EQ(route.Step(), 16);
  // The counter's step sends no event of its own.
  EXPECT_EQ(LevelSixRoute::Milestones().size(), 14u);
  // Child 2 of group 6 is the counter's line. The 14 events end with {6, 1}, and {6, 3} follows
  // later.
  const auto& counter = game::SceneSixManager::instance->allGroups.at(6)->transform().GetChild(2);
  EXPECT_EQ(counter.GetComponent<engine::Text>()->text,
            "- Stop the ritual & save baby boy (Complete)");
  route.TheFinalScene();
  ASSERT_EQ(route.Step(), 18);
  route.WaitForTheEnding();

  LevelSixRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
