// Level 2 stays completable where an early action or a repeated volume could strand it.
#include <gtest/gtest.h>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/scene_two_manager.h"
#include "gameplay/player/player_controller.h"
#include "walkthrough/level2_route.h"

namespace test {
namespace {

using engine::Vector3;

constexpr Vector3 kMiddleOfTheChangingRoom{-4.8f, 0.0f, 0.8f};
constexpr Vector3 kOutsideTheScareVolume{1.6f, 0.0f, 2.0f};
constexpr Vector3 kScareDrop{1.14f, -0.1f, 3.75f};

game::InteractionManager& Hub() {
  return *game::InteractionManager::instance;
}

// The diaper taken and dropped on the floor before its step is dynamic; the
// snatch must still leave it where the under-bed view finds it.
TEST(Walkthrough, Level2DiaperDroppedBeforeItsStep) {
  World world;
  LevelTwoRoute route(world);
  route.FeedTheBaby();
  route.OpenKitchenDoor();
  route.OpenChangingRoomDoor();
  route.TryToTakeDiaper();
  ASSERT_EQ(Hub().lastHandledItemName, "babyDiaper");
  route.walker.StandAt(kMiddleOfTheChangingRoom);
  route.walker.AimAt(kMiddleOfTheChangingRoom + Vector3(0.0f, 1.45f, 1.0f));
  route.walker.Drop();
  world.StepSeconds(1.0);
  EXPECT_FALSE(Hub().handlingAnItem);

  route.UseBabyInChair();
  route.LayBabyOnChangingTable();
  ASSERT_EQ(route.Step(), 5);
  engine::GameObject& diaper = route.Find("Diaper");
  const Vector3 onFloor = diaper.transform().position();
  ASSERT_LT(onFloor.y, 0.1f);
  route.walker.StandAt({onFloor.x, 0.0f, onFloor.z - 0.35f});
  route.Use(diaper);
  route.WaitOutSnatch();
  ASSERT_EQ(route.Step(), 6);
  EXPECT_NEAR(diaper.transform().position().y, onFloor.y, 1e-3f);

  route.EnterBabyRoomDoorway();
  route.LookUnderBigBed();
  route.TakeDiaperFromUnderBed();
  ASSERT_EQ(route.Step(), 7);
  // Left on the changing table, the baby still ends on the floor at the scare.
  route.UseBabyOnChangingTable();
  route.WalkIntoMainArea();
  EXPECT_NEAR(glm::distance(route.Find("BabyBoy").transform().position(), kScareDrop), 0.0f, 1e-3f);
  route.PickUpBabyFromFloor();
  EXPECT_TRUE(Hub().isHoldingBaby);
  route.Bedtime();
  route.Evening();
  LevelTwoRoute::ExpectLevelCompleted();
}

// The doorway volume moves the diaper only at step 6, and the jump scare runs once.
TEST(Walkthrough, Level2VolumesActOnlyAtTheirSteps) {
  World world;
  LevelTwoRoute route(world);
  route.FeedTheBaby();
  route.ToChangingTable();
  engine::GameObject& diaper = route.Find("Diaper");
  const engine::Transform* support = diaper.transform().parent();
  route.EnterBabyRoomDoorway();
  EXPECT_EQ(diaper.transform().parent(), support);
  EXPECT_FALSE(game::SceneTwoManager::instance->fourthMonster->activeSelf());

  route.DiaperHunt();
  route.EnterBabyRoomDoorway();
  EXPECT_TRUE(Hub().handlingAnItem);
  EXPECT_EQ(diaper.transform().parent(), Hub().diaperPos.get());

  route.ChangeAndCarry();
  ASSERT_EQ(route.Step(), 8);
  route.walker.StandAt(kOutsideTheScareVolume);
  world.Step(2);
  route.WalkIntoMainArea();
  EXPECT_FALSE(game::PlayerController::instance->blockPlayer);
  EXPECT_TRUE(Hub().isHoldingBaby);
  EXPECT_EQ(Hub().scaryMonsterPos->childCount(), 0);

  route.Bedtime();
  route.Evening();
  LevelTwoRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
