/*
 * Plays the end of level 1 with the real rating manager present and checks that the prompt appears
 * and survives the load of the next scene. LevelOneEnd replaces the level's start with its
 * finishing routine, so the test needs no gameplay to get there.
 */
#include <gtest/gtest.h>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "rating_fixture.h"

namespace game {
namespace {

using testing::RatingWorld;

// Level 1's frame without its intro: only its level end runs.
class LevelOneEnd : public LevelManager<LevelOneEnd> {
 public:
  LevelOneEnd() : LevelManager(1) {}
  void Start() override { StartRoutine(FinishLevelRoutine()); }

 protected:
  void SetUpLevel() override {}
};

TEST(RatingLevelEnd, TheEndOfLevelOneAsksTheRatingManagerWhosePromptOutlastsTheSceneLoad) {
  RatingWorld rating;
  // The end of level 1 loads build index 3, so a scene has to be registered there; its marker
  // object proves that it was really built.
  engine::SceneManager::RegisterScene(
      3, "Level 2", [](engine::Scene& s) { s.CreateGameObject("Level 2 Marker"); });
  RatingManagerMetaData data = RatingWorld::On();
  // A low threshold that the five seconds of the level end satisfy.
  data.MinimumSessionPlaytime = 1;
  rating.manager->AfterMetadataGrabbing(data);

  auto& level = rating.world.Create("Level Manager");
  // Inactive until the win panel is set, because Start launches the finishing routine that uses
  // it.
  level.SetActive(false);
  level.AddComponent<LevelOneEnd>().levelWinPanel = &rating.world.Create("Win Panel");
  level.SetActive(true);
  rating.world.Step();
  // The prompt is due five seconds into the routine: absent after 4.9 s, shown after 5.1 s.
  rating.world.StepSeconds(4.9);
  EXPECT_FALSE(RatingWorld::Shown("Rating Form"));
  rating.world.StepSeconds(0.2);
  EXPECT_TRUE(RatingWorld::Shown("Rating Form"));
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  // The next scene arrives one frame later although the prompt has stopped game time, so the load
  // must not depend on scaled time.
  rating.world.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 3);
  EXPECT_TRUE(RatingWorld::Shown("Level 2 Marker"));
  EXPECT_TRUE(RatingWorld::Shown("Rating Form")) << "the prompt lives with the manager";
  RatingWorld::Press("Rating Not Now Button");
  EXPECT_FALSE(RatingWorld::Shown("Rating Form"));
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace game
