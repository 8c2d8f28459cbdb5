// Level 1 stays completable where a prop or a script could strand it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "walkthrough/level1_route.h"

namespace test {
namespace {

// Used before step 12, the PC must not spend the interruption that step 12 waits for.
TEST(Walkthrough, Level1ComputerUsedEarly) {
  World world;
  LevelOneRoute route(world);
  route.FeedTheBaby();
  route.ToChangingTable();
  route.PlayOnComputer();
  EXPECT_EQ(route.Step(), 5);
  route.StandUpFromComputer();

  route.ChangeAndPickUp();
  route.FirstBedtime();
  route.SecondScare();
  EXPECT_EQ(route.Step(), 14);
  route.SecondBedtime();
  route.Finish();
  LevelOneRoute::ExpectLevelCompleted();
}

// The fed baby cannot take the only diaper before the level asks for it.
TEST(Walkthrough, Level1DiaperOfferedEarly) {
  World world;
  LevelOneRoute route(world);
  route.FeedTheBaby();
  route.TakeDiaper();
  route.UseBabyInChair();
  EXPECT_NE(engine::GameObject::Find("Diaper"), nullptr);
  EXPECT_EQ(game::InteractionManager::instance->lastHandledItemName, "babyDiaper");
  route.PutDiaperBack();

  route.ToChangingTable();
  route.ChangeAndPickUp();
  route.FirstBedtime();
  route.SecondScare();
  route.SecondBedtime();
  route.Finish();
  LevelOneRoute::ExpectLevelCompleted();
}

// The second scare moves the baby; carried to the PC, it leaves the player's hands first.
TEST(Walkthrough, Level1BabyCarriedIntoTheSecondScare) {
  World world;
  LevelOneRoute route(world);
  route.FeedTheBaby();
  route.ToChangingTable();
  route.ChangeAndPickUp();
  route.FirstBedtime();
  route.PickUpBabyFromCrib();
  ASSERT_TRUE(game::InteractionManager::instance->isHoldingBaby);
  route.PlayOnComputer();
  ASSERT_EQ(route.Step(), 13);

  const game::InteractionManager& hub = *game::InteractionManager::instance;
  EXPECT_FALSE(hub.handlingAnItem);
  EXPECT_FALSE(hub.isHoldingBaby);
  const engine::Transform& baby = route.Find("BabyBoy").transform();
  EXPECT_FALSE(baby.IsChildOf(game::PlayerController::instance->transform()));
  EXPECT_LT(glm::distance(baby.position(), engine::Vector3(-1.39f, 0.135f, 2.45f)), 1e-3f);

  route.WalkOutOfGamingRoom();
  route.SecondBedtime();
  route.Finish();
  LevelOneRoute::ExpectLevelCompleted();
}

// Steps 10 to 14 pass their pairs to the hint manager when there is one, and
// complete all the same once it is gone.
TEST(Walkthrough, Level1HintChecksWithoutHintManager) {
  World world;
  LevelOneRoute route(world);
  std::vector<std::pair<int, int>> passed;
  engine::GameObject& hints = world.Create("Hint Manager");
  game::LevelHints::checkIfHintAvailable.Bind(
      hints, [&passed](int group, int stone) { passed.emplace_back(group, stone); });

  route.FeedTheBaby();
  route.ToChangingTable();
  route.ChangeAndPickUp();
  route.FirstBedtime();
  EXPECT_EQ(passed, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));
  engine::Destroy(hints);
  world.Step();

  route.SecondScare();
  route.SecondBedtime();
  EXPECT_EQ(passed.size(), 2u);
  route.Finish();
  LevelOneRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
