/*
 * Checks the opening of level 1 against the clock: when the tutorial panel shows, when the player
 * is blocked and when the phone starts ringing. Both tests hand ExpectIntro a timetable; they
 * differ in whether the tutorial key is already stored.
 */
#include <gtest/gtest.h>

#include "gameplay/levels/scene_one_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/phone_managing.h"
#include "platform/storage/player_prefs.h"
#include "walkthrough/level1_route.h"

namespace test {
namespace {

struct IntroMoment {
  double seconds;
  bool tutorialShown, playerBlocked, phoneRinging;
};

void ExpectIntro(World& world, LevelOneRoute& route, const std::vector<IntroMoment>& moments) {
  world.Step();  // the manager registers on its first frame
  double elapsed = World::kFrameTime;
  const auto& phone = *route.Find("Phone").GetComponent<game::PhoneManaging>();
  const auto& player = *game::PlayerController::instance;
  const auto& tutorial = *game::SceneOneManager::instance->tutorialPanel;
  for (const IntroMoment& at : moments) {
    // Times are absolute and must ascend, so only the difference is stepped: going from 4.9 to 5.1
    // s advances 0.2 s.
    world.StepSeconds(at.seconds - elapsed);
    elapsed = at.seconds;
    EXPECT_EQ(tutorial.activeSelf(), at.tutorialShown) << at.seconds << " s";
    EXPECT_EQ(player.blockPlayer, at.playerBlocked) << at.seconds << " s";
    EXPECT_EQ(phone.isRinging, at.phoneRinging) << at.seconds << " s";
  }
}

TEST(Walkthrough, Level1TutorialOnFirstRunOnly) {
  World world;
  LevelOneRoute route(world);
  EXPECT_EQ(game::PlayerController::instance->clampXaxis, engine::Vector2(-80.0f, 80.0f));
  ExpectIntro(world, route,
              {{4.9, false, false, false},
               {5.1, true, true, false},
               {11.9, true, true, false},
               {12.1, false, false, true}});
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SceneOneManager::tutorialWatchedPrefKey), 1);
}

TEST(Walkthrough, Level1TutorialSkippedOnceWatched) {
  World world;
  // Set before the route loads the scene. The stored value is 0, yet the tutorial must be skipped,
  // so having the key counts, not its value.
  engine::PlayerPrefs::SetInt(game::SceneOneManager::tutorialWatchedPrefKey, 0);
  LevelOneRoute route(world);
  ExpectIntro(world, route, {{4.9, false, false, false}, {5.1, false, false, true}});
}

}  // namespace
}  // namespace test
