/*
 * Plays level 4 in its usual order and stops at the first stretch that leaves the step counter
 * wrong, since each stretch needs the state left by the last.
 */
#include <gtest/gtest.h>

#include "walkthrough/level4_route.h"

namespace test {
namespace {

TEST(Walkthrough, Level4) {
  World world;
  LevelFourRoute route(world);

  route.FeedAndChangeTheGirl();
  ASSERT_EQ(route.Step(), 4);
  route.FetchTheBoy();
  ASSERT_EQ(route.Step(), 8);
  route.FeedTheGirlAgain();
  ASSERT_EQ(route.Step(), 11);
  route.Bedtime();
  ASSERT_EQ(route.Step(), 14);
  route.TheSecondRoom();
  ASSERT_EQ(route.Step(), 16);
  route.Finish();

  LevelFourRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
