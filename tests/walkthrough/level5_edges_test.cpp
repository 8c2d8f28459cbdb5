#include <gtest/gtest.h>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/scene_five_manager.h"
#include "platform/ui/text.h"
#include "walkthrough/level5_route.h"

namespace test {
namespace {

using game::SceneFiveManager;

// The sixth reachable tiger, killed with the bat taken up again after the
// hunt, moves no counter and sends no event.
TEST(Walkthrough, Level5SpareTigerAfterTheHunt) {
  World world;
  LevelFiveRoute route(world);
  route.AnswerThePhone();
  world.StepSeconds(8.6);
  route.KitchenAmbush();
  route.LeaveTheKitchen();
  route.TakeTheBat();
  route.HuntTigers(0, 5);
  ASSERT_EQ(route.Step(), 8);
  const engine::Text& header = *SceneFiveManager::instance->allGroups.at(2);
  const std::string closed = header.text;

  engine::GameObject& bat = route.Find("BaseballBat");
  engine::Vector3 floor = bat.transform().position() + engine::Vector3(0.6f, 0.0f, 0.0f);
  floor.y = 0.0f;
  route.walker.StandAt(floor);
  route.Use(bat);
  world.StepSeconds(0.3);
  route.Kill("TigerMonster_L5_Kitchen", {-4.85f, 0.0f, 7.5f});

  EXPECT_EQ(engine::GameObject::Find("TigerMonster_L5_Kitchen"), nullptr);
  EXPECT_EQ(route.Step(), 8);
  EXPECT_EQ(SceneFiveManager::instance->specialMilestoneRemaining, 0);
  EXPECT_EQ(header.text, closed);
  EXPECT_EQ(LevelFiveRoute::Milestones().size(), 6u);
}

// The babies are taken also from the player's arms: the boy carried into
// volume 1 leaves the hands empty and goes with the girl.
TEST(Walkthrough, Level5BabiesTakenFromTheArms) {
  World world;
  LevelFiveRoute route(world);
  route.AnswerThePhone();
  world.StepSeconds(8.6);
  route.KitchenAmbush();
  route.TakeTheBottleAgain();
  ASSERT_EQ(route.Step(), 5);
  route.walker.Drop();
  world.StepSeconds(0.5);
  route.PickUpTheBoy();
  const game::BabyBoyManager& boy = *SceneFiveManager::instance->boyBabyController;
  ASSERT_TRUE(boy.isPicked);

  route.WalkIntoVolumeOne();
  ASSERT_EQ(route.Step(), 6);
  const game::InteractionManager& hub = *game::InteractionManager::instance;
  EXPECT_FALSE(boy.isPicked);
  EXPECT_FALSE(hub.isHoldingBaby);
  EXPECT_FALSE(hub.heldObject);
  EXPECT_EQ(boy.transform().parent(), nullptr);
  EXPECT_GT(boy.transform().position().y, 20.0f);
}

}  // namespace
}  // namespace test
