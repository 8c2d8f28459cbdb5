// Level 4 stays completable where a script could strand it.
#include <gtest/gtest.h>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/props/door_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "walkthrough/level4_route.h"

namespace test {
namespace {

int TimesPlayed(const char* item) {
  int count = 0;
  for (const engine::PlayRecord& record : engine::AudioToolkit::PlayLog()) {
    count += record.item == item;
  }
  return count;
}

// The girl picked up at step 15 before any door is opened completes the step
// without the door scare, which would otherwise be the one to unlock the
// gaming room.
TEST(Walkthrough, Level4GirlPickedBeforeTheDoorScare) {
  World world;
  LevelFourRoute route(world);
  route.FeedAndChangeTheGirl();
  route.FetchTheBoy();
  route.FeedTheGirlAgain();
  route.PutTheGirlInTheCrib();
  route.UseBathroomDoor();  // closed, leaving the baby room open: step 13
  route.EnterTheHall();
  ASSERT_EQ(route.Step(), 15);
  engine::AudioToolkit::ClearLog();

  route.PickUpTheGirlFromTheCrib();
  ASSERT_EQ(route.Step(), 16);
  EXPECT_FALSE(route.Find("GamingRoomDoor").GetComponent<game::DoorManaging>()->isLocked);
  route.Finish();
  EXPECT_EQ(TimesPlayed("scarySurprise"), 0);
  LevelFourRoute::ExpectLevelCompleted();
}

// Laid on the changing table and taken back at once, the boy leaves the
// player's arms when the script moves him to the bathroom 0.75 s later.
TEST(Walkthrough, Level4BoyInTheArmsWhenHeLeaves) {
  World world;
  LevelFourRoute route(world);
  route.FeedTheGirl();
  route.PickUpBoyFromTvSpot();
  route.LayBabyOnChangingTable("BabyBoy");
  ASSERT_EQ(route.Step(), 4);
  route.PickUpBabyFromChangingTable("BabyBoy");
  world.StepSeconds(1.0);

  const game::InteractionManager& hub = *game::InteractionManager::instance;
  EXPECT_FALSE(hub.handlingAnItem);
  EXPECT_FALSE(hub.isHoldingBaby);
  const auto& boy = *route.Find("BabyBoy").GetComponent<game::BabyBoyManager>();
  EXPECT_FALSE(boy.isPicked);
  EXPECT_LT(glm::distance(boy.transform().position(), engine::Vector3(0.53f, 2.52f, 1.4f)), 0.01f);

  route.FetchTheBoy();
  route.FeedTheGirlAgain();
  route.Bedtime();
  route.TheSecondRoom();
  route.Finish();
  LevelFourRoute::ExpectLevelCompleted();
}

}  // namespace
}  // namespace test
