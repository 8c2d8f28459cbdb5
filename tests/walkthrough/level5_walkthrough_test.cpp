/*
 * Plays level 5 from the phone call to its stored progress in one test. LevelFiveRoute does the
 * acting, while the test reads SceneFiveManager between stretches to check the step, the panel
 * texts, the props and the babies. Each stretch starts from the state the one before it left, so
 * the step checks between stretches are ASSERTs: a wrong step ends the test there.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/scene_five_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/door_managing.h"
#include "platform/ui/text.h"
#include "walkthrough/level5_route.h"

namespace test {
namespace {

using game::SceneFiveManager;

// Group 2 is the tiger hunt. A negative line gives the group's own header text, otherwise the line
// is a child index below it.
const engine::Text& TigerText(int line) {
  const engine::Text& header = *SceneFiveManager::instance->allGroups.at(2);
  return line < 0 ? header : *header.transform().GetChild(line).GetComponent<engine::Text>();
}

bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
  return glm::length(a - b) < tolerance;
}

TEST(Walkthrough, Level5) {
  World world;
  LevelFiveRoute route(world);

  // The message holds the player and the step for 8.5 s.
  route.AnswerThePhone();
  const SceneFiveManager& level = *SceneFiveManager::instance;
  // 8.4 s and then 0.2 s more bracket the end of the 8.5 s message: still blocked at 8.4, free at
  // 8.6.
  world.StepSeconds(8.4);
  EXPECT_TRUE(game::PlayerController::instance->blockPlayer);
  EXPECT_EQ(route.Step(), 1);
  EXPECT_FALSE(level.allGroups.at(1)->gameObject().activeSelf());
  world.StepSeconds(0.2);
  EXPECT_FALSE(game::PlayerController::instance->blockPlayer);
  ASSERT_EQ(route.Step(), 2);
  EXPECT_TRUE(level.allGroups.at(1)->gameObject().activeSelf());

  // The first try for the bottle shuts the player in with a tiger.
  route.KitchenAmbush();
  ASSERT_EQ(route.Step(), 3);
  const engine::GameObject& bottle = route.Find("MilkBottle");
  EXPECT_TRUE(Near(bottle.transform().position(), {-0.66f, 1.14f, 10.17f}, 0.1f));
  EXPECT_TRUE(route.Find("TigerMonster_L5_Kitchen").activeSelf());
  EXPECT_TRUE(level.kitchenDoor->isLocked);
  EXPECT_FALSE(level.kitchenDoor->isOpened);

  route.LeaveTheKitchen();
  ASSERT_EQ(route.Step(), 6);
  // Both babies are now far above the house, out of the player's reach until the fifth tiger
  // brings them back.
  EXPECT_GT(level.girlBabyController->transform().position().y, 20.0f);
  EXPECT_GT(level.boyBabyController->transform().position().y, 20.0f);
  route.TakeTheBat();
  ASSERT_EQ(route.Step(), 7);

  // The counter counts down on the panel, then closes the hunt itself.
  route.HuntTigers(0, 1);
  // The range is half-open: [0, 1) kills one of five, so 4 remain, and [1, 5) kills those.
  EXPECT_EQ(TigerText(1).text, "- Find & Defeat the hidden Monster Tigers (4 remaining)");
  route.HuntTigers(1, 5);
  ASSERT_EQ(route.Step(), 8);
  EXPECT_EQ(TigerText(-1).text, "- Find & Defeat the hidden Monster Tigers (Complete)");
  EXPECT_FALSE(TigerText(1).gameObject().activeSelf());
  EXPECT_TRUE(level.girlBabyController->isPutOnChair);
  EXPECT_TRUE(level.boyBabyController->isPutOnSofa);

  route.FeedTheGirl();
  ASSERT_EQ(route.Step(), 10);
  route.ChangeTheGirl();
  ASSERT_EQ(route.Step(), 13);
  EXPECT_TRUE(level.babyBedScript->isBabyOnBed);
  EXPECT_FALSE(route.Find("Diaper").GetComponent<game::DiaperManaging>()->isPicked);
  route.BackToTheBoy();
  ASSERT_EQ(route.Step(), 15);
  route.Finish();

  LevelFiveRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
