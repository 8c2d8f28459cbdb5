/*
 * Plays the registered level-4 scene instead of a hand-built one and checks three of its special
 * moments: shutting the kitchen, the scare behind a door and the end at the computer. The fixture
 * loads the scene and runs one frame before it takes the manager's instance. AdvanceTo then
 * reports milestone pairs until the wanted step is current, without the player actions that would
 * normally lead there, so a test sets up by hand any state those actions would have left.
 */
#include "gameplay/levels/level_four_manager.h"

#include <gtest/gtest.h>

#include <utility>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/scene.h"
#include "platform/ui/text.h"
#include "scenes/scene_registry.h"
#include "support/world.h"

namespace test {
namespace {

using game::LevelFourManager;

// The pair at index n - 1 completes step n: step 8 is (3, 0) and step 15 is (6, 0). Step 16 has no
// pair, as the computer ends the level there.
constexpr std::pair<int, int> kPairs[] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1},
                                          {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2},
                                          {4, 0}, {4, 1}, {4, 2}, {5, 0}, {6, 0}};

// The real level-4 scene, advanced by reporting each step's pair in turn.
class LevelFour : public testing::Test {
 protected:
  LevelFour() {
    game::RegisterScenes();
    world.engine().LoadSceneNow(game::LevelScene(4));
    world.Step();
    level = LevelFourManager::instance.get();
  }

  // Takes targets up to 16, the step after the last pair. The level must accept each pair, since
  // the loop goes on only when the count rises: from 8, index 7 gives (3, 0) and the count becomes
  // 9.
  void AdvanceTo(int step) {
    while (level->levelStepCount < step) {
      const auto [group, stone] = kPairs[level->levelStepCount - 1];
      level->ValidateMilestone(group, stone);
      // Gives whatever the step started a second to run before the next report.
      world.StepSeconds(1.0);
    }
  }

  static int TimesPlayed(const char* item) {
    int count = 0;
    for (const engine::PlayRecord& record : engine::AudioToolkit::PlayLog()) {
      count += record.item == item;
    }
    return count;
  }

  std::string LineText(int group, int line) const {
    return level->allGroups[group]->transform().GetChild(line).GetComponent<engine::Text>()->text;
  }

  World world;
  LevelFourManager* level = nullptr;
};

// The kitchen light toggle and the door close of step 8 report (3, 1), (4, 1)
// and (4, 2) while step 8 is current: the player still has to switch a light.
TEST_F(LevelFour, ShuttingTheKitchenCompletesNothingMore) {
  AdvanceTo(8);
  level->girlBabyController->isHungry = false;  // as fed at step 2
  game::DoorManaging& door = *level->kitchenDoor;
  // Opened first, so that step 8 has a door to close and the closing can send its reports.
  door.OpenTheDoor();
  level->ValidateMilestone(3, 0);

  // One step only, from 8 to 9, despite the extra reports made on the way.
  EXPECT_EQ(level->levelStepCount, 9);
  EXPECT_FALSE(door.isOpened);
  EXPECT_TRUE(door.isLocked);
  EXPECT_FALSE(level->kitchenLightsSwitcher->lightIsON);
  EXPECT_NE(LineText(3, 0).find("(Complete)"), std::string::npos);
  EXPECT_EQ(LineText(3, 1).find("(Complete)"), std::string::npos);

  // The player's own switch completes (3, 1), which unlocks the door and makes the girl hungry
  // again.
  level->kitchenLightsSwitcher->SwitchLights();
  EXPECT_EQ(level->levelStepCount, 10);
  EXPECT_FALSE(door.isLocked);
  EXPECT_TRUE(level->girlBabyController->isHungry);
}

TEST_F(LevelFour, TheDoorScareRunsAtStep15Once) {
  AdvanceTo(14);
  // A door used at step 14 must not set off the scare; the count of 0 below checks this.
  level->babyRoomDoor->OpenTheDoor();
  level->babyRoomDoor->CloseThedoor();
  AdvanceTo(15);
  EXPECT_EQ(TimesPlayed("scarySurprise"), 0);
  EXPECT_TRUE(level->gamingRoomDoor->isLocked);

  level->bathroomDoor->OpenTheDoor();
  // This reference tests false once the object is destroyed, which the checks after the wait rely
  // on.
  const engine::Ref<engine::GameObject> tiger = level->firstTigerSpawn;
  const auto& monster = *tiger->GetComponent<game::MonsterManaging>();
  EXPECT_TRUE(tiger->activeSelf());
  EXPECT_TRUE(monster.isInHorrorMode);
  EXPECT_EQ(tiger->transform().parent(), game::InteractionManager::instance->scaryMonsterPos.get());
  EXPECT_LT(glm::distance(tiger->transform().localPosition(), engine::Vector3(0, -0.275f, 1)),
            1e-4f);
  EXPECT_TRUE(game::PlayerController::instance->blockPlayer);
  EXPECT_FALSE(level->gamingRoomDoor->isLocked);

  // A second opening must not replay the scare, so the count stays at 1.
  level->bathroomDoor->CloseThedoor();
  level->bathroomDoor->OpenTheDoor();
  EXPECT_EQ(TimesPlayed("scarySurprise"), 1);
  // The two waits bracket the tiger's removal: still there after 2.4 s, gone by 2.6 s.
  world.StepSeconds(2.4);
  EXPECT_TRUE(tiger);
  world.StepSeconds(0.2);
  EXPECT_FALSE(tiger);
  EXPECT_FALSE(game::PlayerController::instance->blockPlayer);
  // The scare is not a milestone, so step 15 remains current.
  EXPECT_EQ(level->levelStepCount, 15);
}

TEST_F(LevelFour, OnlyTheComputerAtStep16EndsTheLevel) {
  AdvanceTo(15);
  level->TriggerLastSceneStep();
  EXPECT_FALSE(level->lastStepTriggered);
  EXPECT_TRUE(level->boyBabyController->gameObject().activeSelf());

  AdvanceTo(16);
  // Drops the events of the earlier steps, so the count below covers the ending alone.
  engine::EngineAnalytics::Clear();
  level->TriggerLastSceneStep();
  level->TriggerLastSceneStep();
  EXPECT_FALSE(level->boyBabyController->gameObject().activeSelf());
  EXPECT_TRUE(game::PlayerController::instance->blockPlayer);
  // Just past the 5 s wait that precedes the load. The next scene is active afterwards, so the
  // level pointer is not used again.
  world.StepSeconds(5.1);
  int completions = 0;
  for (const engine::AnalyticsEvent& event : engine::EngineAnalytics::Events()) {
    completions += event.kind == "level_complete";
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), game::LevelScene(5));
}

}  // namespace
}  // namespace test
