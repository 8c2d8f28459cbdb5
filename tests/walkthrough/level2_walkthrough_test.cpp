/*
 * Plays level 2 in its intended order and, between the route's actions, looks at what the level's
 * events do to the scene: doors, lights, monsters, the diaper and the baby. Some stretches are
 * split into single actions so that a state can be checked before the next action ends it.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/scene_two_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/door_managing.h"
#include "platform/media/light.h"
#include "platform/ui/text.h"
#include "walkthrough/level2_route.h"

namespace test {
namespace {

bool Blocked() {
  return game::PlayerController::instance->blockPlayer;
}

TEST(Walkthrough, Level2) {
  World world;
  LevelTwoRoute route(world);
  route.WaitThroughIntro();
  // Fetched once time has passed in the scene, and used only before WaitForLevelEnd(), which
  // brings in level 3's scene.
  game::SceneTwoManager& level = *game::SceneTwoManager::instance;
  route.TakeBottle();
  // The wave's own light toggle and door close completed nothing.
  ASSERT_EQ(route.Step(), 2);
  EXPECT_TRUE(level.kitchenDoor->isLocked);
  EXPECT_FALSE(route.Find("KL1").GetComponent<engine::Light>()->enabled());
  for (const auto& monster : level.batchTwoSpawn) {
    EXPECT_TRUE(monster->GetComponent<game::MonsterManaging>()->isInHorrorMode);
  }
  route.SwitchKitchenLight();
  route.UseBabyInChair();
  ASSERT_EQ(route.Step(), 4);
  route.ToChangingTable();
  ASSERT_EQ(route.Step(), 5);

  route.TryToTakeDiaper();
  engine::GameObject& diaper = route.Find("Diaper");
  // Looked at before the snatch has run its 4 s: the refused pick alone moves the step from 5 to
  // 6, and the diaper hangs on the monster, not in the hands.
  EXPECT_EQ(route.Step(), 6);
  EXPECT_FALSE(game::InteractionManager::instance->handlingAnItem);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(diaper.transform().parent(), &level.thirdMonster->transform());
  route.WaitOutSnatch();
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(diaper.layer, 8);
  EXPECT_TRUE(level.babyRoomDoor->isOpened);
  route.EnterBabyRoomDoorway();
  EXPECT_FALSE(level.thirdMonster->activeSelf());
  EXPECT_TRUE(level.fourthMonster->activeSelf());
  route.LookUnderBigBed();
  route.TakeDiaperFromUnderBed();
  ASSERT_EQ(route.Step(), 7);
  EXPECT_FALSE(Blocked());

  route.UseBabyOnChangingTable();
  ASSERT_EQ(route.Step(), 8);
  // The change has already moved the step from 7 to 8; this second use puts the baby in the arms,
  // so that the scare has something to take away.
  route.UseBabyOnChangingTable();
  route.WalkIntoMainArea();
  // The scare takes the baby out of the arms and holds the monster up to the camera.
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(game::InteractionManager::instance->isHoldingBaby);
  EXPECT_NEAR(route.Find("BabyBoy").transform().position().x, 1.14f, 1e-3f);
  EXPECT_EQ(game::InteractionManager::instance->scaryMonsterPos->childCount(), 1);
  // Waits out the player's 3 s hold before picking up, and by then the monster is gone from the
  // camera.
  route.PickUpBabyFromFloor();
  EXPECT_EQ(game::InteractionManager::instance->scaryMonsterPos->childCount(), 0);
  EXPECT_TRUE(game::InteractionManager::instance->isHoldingBaby);

  route.Bedtime();
  ASSERT_EQ(route.Step(), 11);
  route.WatchTvOnSofa();
  // The last line goes instead of turning green.
  const engine::Transform& lastLine = level.allGroups.at(3)->transform().GetChild(0);
  EXPECT_FALSE(lastLine.gameObject().activeSelf());
  EXPECT_EQ(lastLine.gameObject().GetComponent<engine::Text>()->text.find("(Complete)"),
            std::string::npos);
  // Checked while the winning scene is still up, ahead of the final wait.
  EXPECT_TRUE(level.levelWinPanel->activeSelf());
  route.WaitForLevelEnd();

  LevelTwoRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
