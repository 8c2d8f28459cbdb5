#include <gtest/gtest.h>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/interaction/interaction_manager.h"
#include "platform/engine/game_object.h"
#include "walkthrough/level6_route.h"

namespace test {
namespace {

using engine::Vector3;

// The extinguisher, reachable in the fridge from step 2, is in the hands when
// the fire starts and is sprayed on the oven before step 7: nothing happens,
// and the level still goes on once it is taken again at step 6.
TEST(Level6Edges, ExtinguisherSprayedEarlyKeepsTheLevelPlayable) {
  World world;
  LevelSixRoute route(world);
  route.CalmTheGirl();
  route.walker.Drop();  // the bottle
  world.StepSeconds(1.0);
  route.OpenTheFridge();
  route.TakeTheExtinguisher();
  route.LeaveTheKitchen();  // the fire: step 5
  ASSERT_EQ(route.Step(), 5);
  EXPECT_EQ(game::InteractionManager::instance->heldObject.get(), &route.Find("FireExtinguisher"));

  route.SprayTheOven();
  EXPECT_EQ(route.Step(), 5);

  route.OpenTheFridge();  // closed by the fire: step 6
  route.walker.Drop();
  world.StepSeconds(1.0);
  engine::GameObject& extinguisher = route.Find("FireExtinguisher");
  route.walker.StandAt(extinguisher.transform().position() + Vector3(0.0f, 0.0f, 0.6f));
  route.Use(extinguisher);  // step 7
  world.StepSeconds(0.5);
  route.SprayTheOven();
  EXPECT_EQ(route.Step(), 8);
}

// The healed girl taken up at once stays in the arms: the heal's own late
// drop is replaced by the script's.
TEST(Level6Edges, HealedGirlPickedUpAtOnceStaysInTheArms) {
  World world;
  LevelSixRoute route(world);
  route.CalmTheGirl();
  route.TheKitchenFire();
  route.TheGirlsScare();
  route.walker.StandAt({-5.2f, 2.5f, -0.7f});
  route.Use(route.Find("MagicWand"));
  world.StepSeconds(0.5);
  route.walker.StandAt({-1.8f, 0.0f, 9.3f});
  route.UseAt(WalkthroughPlayer::ColliderCentre(route.BabyTarget("BabyGirl")),
              route.BabyTarget("BabyGirl"));
  world.StepSeconds(0.5);
  ASSERT_EQ(route.Step(), 12);

  route.UseBabyFromBeside("BabyGirl", 0.0f);
  world.StepSeconds(2.0);
  EXPECT_TRUE(route.Find("BabyGirl").GetComponent<game::BabyBoyManager>()->isPicked);
}

}  // namespace
}  // namespace test
