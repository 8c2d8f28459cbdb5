/*
 * Runs the whole level 3 route in one world and checks the step counter between actions, then the
 * events, stored progress and active scene at the end. The counter shows the step now open:
 * finishing step 1 makes it read 2.
 */
#include <gtest/gtest.h>

#include "gameplay/levels/scene_three_manager.h"
#include "platform/engine/scene.h"
#include "platform/storage/player_prefs.h"
#include "scenes/scene_registry.h"
#include "walkthrough/level3_route.h"

namespace test {
namespace {

TEST(Walkthrough, Level3) {
  World world;
  LevelThreeRoute route(world);

  route.WaitThroughIntro();
  route.EnterBabyRoomDoorway();
  // ASSERT ends the test here, because every later action builds on this step.
  ASSERT_EQ(route.Step(), 2);
  route.TakeBearToy();
  route.PutBearToyInCrib();
  ASSERT_EQ(route.Step(), 3);
  route.WatchTv();
  ASSERT_EQ(route.Step(), 4);
  route.WalkToCrib();
  ASSERT_EQ(route.Step(), 5);
  route.WalkToKitchenDoor();
  ASSERT_EQ(route.Step(), 6);
  route.AnswerPhone();
  ASSERT_EQ(route.Step(), 7);
  route.TakeExtinguisher();
  route.PutOutFire();
  ASSERT_EQ(route.Step(), 8);
  route.OpenBabyRoomDoor();
  ASSERT_EQ(route.Step(), 9);
  route.TakeBat();
  ASSERT_EQ(route.Step(), 10);
  route.KillNineTigers();
  ASSERT_EQ(route.Step(), 11);
  route.StopRitual();
  ASSERT_EQ(route.Step(), 12);
  route.PlayOnComputer();

  // EXPECT lets all three end results be reported together.
  EXPECT_EQ(LevelThreeRoute::Milestones(), LevelThreeRoute::kMilestones);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneThreeManager::levelProgressPrefKey), 4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(4));
}

}  // namespace
}  // namespace test
