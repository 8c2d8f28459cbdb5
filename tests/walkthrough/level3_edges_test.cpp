// Level 3's timing rules and the places where a script could strand the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/scene_three_manager.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/animator.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/text.h"
#include "walkthrough/level3_route.h"

namespace test {
namespace {

using game::SceneThreeManager;

engine::GameObject& Entry(int group, int line = -1) {
  engine::Transform& header = SceneThreeManager::instance->allGroups.at(group)->transform();
  return line < 0 ? header.gameObject() : header.GetChild(line).gameObject();
}

const std::string& TextOf(int group, int line) {
  return Entry(group, line).GetComponent<engine::Text>()->text;
}

long Plays(const char* item) {
  const auto& log = engine::AudioToolkit::PlayLog();
  return std::count_if(log.begin(), log.end(), [item](const auto& r) { return r.item == item; });
}

game::InteractionManager& Hub() {
  return *game::InteractionManager::instance;
}

// Up to the phone ringing at step 6.
void ToThePhone(LevelThreeRoute& route) {
  route.WaitThroughIntro();
  route.EnterBabyRoomDoorway();
  route.TakeBearToy();
  route.PutBearToyInCrib();
  route.WatchTv();
  route.WalkToCrib();
  route.WalkToKitchenDoor();
}

TEST(Walkthrough, Level3FirstLineWaitsForTheDoorway) {
  World world;
  LevelThreeRoute route(world);
  route.WaitThroughIntro();
  EXPECT_TRUE(Entry(0).GetComponent<engine::Animator>()->GetBool("OnDuty"));
  EXPECT_FALSE(Entry(0, 0).activeSelf());
  route.EnterBabyRoomDoorway();
  EXPECT_TRUE(Entry(0, 0).activeSelf());
}

// The answer completes its line at once; the fire and the next line come 6.5 s later.
TEST(Walkthrough, Level3PhoneMessageDelaysTheFire) {
  World world;
  LevelThreeRoute route(world);
  ToThePhone(route);
  ASSERT_EQ(route.Step(), 6);
  route.walker.StandAt({1.2f, 0.0f, 5.7f});
  route.Use(route.Find("Phone"));
  world.StepSeconds(6.4);
  EXPECT_EQ(TextOf(2, 2), "- Answer the phone (Complete)");
  EXPECT_FALSE(Entry(2, 3).activeSelf());
  EXPECT_EQ(route.Step(), 6);
  EXPECT_EQ(Plays("BsFireAlarm"), 0);
  world.StepSeconds(0.2);
  EXPECT_TRUE(Entry(2, 3).activeSelf());
  EXPECT_EQ(route.Step(), 7);
  EXPECT_EQ(Plays("BsFireAlarm"), 1);
}

// A door opened before step 8 scares nobody; the spray runs once however
// often the oven is used; the door closed by the fire then starts the scare.
TEST(Walkthrough, Level3OneSprayAndTheScareOnlyAtStepEight) {
  World world;
  LevelThreeRoute route(world);
  ToThePhone(route);
  route.AnswerPhone();
  route.OpenBabyRoomDoor();
  EXPECT_EQ(route.Step(), 7);
  EXPECT_EQ(Plays("scarySurprise"), 0);

  route.TakeExtinguisher();
  route.walker.StandAt({-4.15f, 0.0f, 9.2f});
  route.UseAt({-4.15f, 0.6f, 10.2f}, route.Find("Oven"));
  world.StepSeconds(1.0);
  route.UseAt({-4.15f, 0.6f, 10.2f}, route.Find("Oven"));
  world.StepSeconds(3.2);
  EXPECT_EQ(Plays("fireExtinguiiish"), 1);
  ASSERT_EQ(route.Step(), 8);

  route.OpenBabyRoomDoor();
  EXPECT_EQ(route.Step(), 9);
  EXPECT_EQ(Plays("scarySurprise"), 1);
}

// A baby carried when the sofa step moves it leaves the hands first.
TEST(Walkthrough, Level3BabyCarriedIntoTheRelocation) {
  World world;
  LevelThreeRoute route(world);
  route.WaitThroughIntro();
  route.EnterBabyRoomDoorway();
  route.TakeBearToy();
  route.PutBearToyInCrib();
  route.walker.StandAt({-1.65f, 0.0f, 2.6f});
  route.Use(route.Find("Sofa"));
  world.StepSeconds(1.2);
  world.Tap("StandUP");
  route.walker.StandAt({-5.3f, 2.5f, -0.5f});
  engine::GameObject& baby =
      route.Find("BabyBoy").GetComponentInChildren<engine::CapsuleCollider>(true)->gameObject();
  route.Use(baby);
  world.StepSeconds(0.5);
  ASSERT_TRUE(Hub().isHoldingBaby);
  world.StepSeconds(8.0);
  ASSERT_EQ(route.Step(), 4);
  EXPECT_FALSE(Hub().isHoldingBaby);
  const game::BabyBoyManager& boy = *SceneThreeManager::instance->babyController;
  EXPECT_EQ(boy.transform().parent(), nullptr);
  EXPECT_NEAR(boy.transform().position().y, 2.76f, 1e-3f);
}

// The gaming PC does nothing before step 12; the counters write their lines;
// the ninth tiger completes its line and starts the ritual, and the spare
// tiger, killed then, counts as a ritual hit.
TEST(Walkthrough, Level3CountersAndTheEarlyComputer) {
  World world;
  LevelThreeRoute route(world);
  ToThePhone(route);
  route.AnswerPhone();
  route.TakeExtinguisher();
  route.PutOutFire();
  route.OpenBabyRoomDoor();
  route.walker.StandAt({-2.6f, 2.5f, 8.15f});
  route.Use(route.Find("GamingPC"));
  world.StepSeconds(8.2);
  EXPECT_EQ(route.Step(), 9);
  EXPECT_FALSE(SceneThreeManager::instance->lastStepTriggered);
  world.Tap("StandUP");
  world.StepSeconds(0.8);

  route.TakeBat();
  route.KillTigers(0, 1);
  EXPECT_EQ(TextOf(3, 1), "- Defeat the tiger monsters (8 remaining)");
  route.KillTigers(1, 9);
  ASSERT_EQ(route.Step(), 11);
  EXPECT_EQ(TextOf(3, 1), "- Defeat the tiger monsters (Complete)");
  EXPECT_TRUE(Entry(3, 2).activeSelf());
  EXPECT_TRUE(SceneThreeManager::instance->lastFireVFX->activeSelf());

  route.KillTigers(9, 10);
  EXPECT_EQ(TextOf(3, 2), "- Stop the weird ritual...! (4 remaining)");
  route.StopRitual();  // the fifth hit ends it; the last ritual tiger changes nothing
  EXPECT_EQ(route.Step(), 12);
  EXPECT_EQ(SceneThreeManager::instance->lastMilestoneRemaining, 0);
  EXPECT_TRUE(Entry(4).activeSelf());
  EXPECT_FALSE(SceneThreeManager::instance->lastFireVFX->activeSelf());
  route.PlayOnComputer();
  EXPECT_EQ(LevelThreeRoute::Milestones(), LevelThreeRoute::kMilestones);
}

}  // namespace
}  // namespace test
