/*
 * Plays level 1 in its intended order, checking the step after each stretch but the last.
 */
#include <gtest/gtest.h>

#include "gameplay/levels/scene_one_manager.h"
#include "platform/storage/player_prefs.h"
#include "walkthrough/level1_route.h"

namespace test {
namespace {

TEST(Walkthrough, Level1) {
  World world;
  LevelOneRoute route(world);

  route.FeedTheBaby();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneOneManager::tutorialWatchedPrefKey), 1);
  // A wrong step ends the test here, since the later stretches build on it and would only fail in
  // consequence.
  ASSERT_EQ(route.Step(), 4);
  route.ToChangingTable();
  ASSERT_EQ(route.Step(), 5);
  route.ChangeAndPickUp();
  ASSERT_EQ(route.Step(), 9);
  route.FirstBedtime();
  ASSERT_EQ(route.Step(), 12);
  route.SecondScare();
  ASSERT_EQ(route.Step(), 14);
  route.SecondBedtime();
  ASSERT_EQ(route.Step(), 17);
  route.Finish();

  LevelOneRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
