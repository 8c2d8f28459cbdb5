/*
 * Checks the stored playtime total, which grows in steps of 25 s while the game runs and gets the
 * remainder at shutdown. The tests move time by amounts just around the steps and compare the
 * stored value before and after the engine shuts down.
 */
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "rating_fixture.h"

namespace game {
namespace {

using testing::RatingWorld;

TEST(RatingPlaytime, CountsInStepsOfTwentyFiveSecondsAndMakesTheRunExactAtQuit) {
  for (const int before : {0, 100}) {
    SCOPED_TRACE(before);
    RatingWorld rating;
    RatingWorld::SetPlaytime(before);
    // Paused all along: the counter runs in real time.
    engine::Time::timeScale = 0;
    // At 49.9 s only the first step has been counted; at 61.02 s it is two, or 50. The shutdown
    // adds the 11 whole seconds left, so 100 stored before ends at 161.
    rating.world.StepSeconds(49.9);
    EXPECT_EQ(RatingWorld::Playtime(), before + 25);
    rating.world.StepSeconds(11.12);
    EXPECT_EQ(RatingWorld::Playtime(), before + 50);
    EXPECT_EQ(rating.manager->sessionCountedSeconds, 50);
    rating.world.engine().Shutdown();
    EXPECT_EQ(RatingWorld::Playtime(), before + 61);
  }
}

TEST(RatingPlaytime, AfterAResetTheQuitAddsOnlyWhatFollowedIt) {
  RatingWorld rating;
  RatingManagerMetaData data = RatingWorld::On(1);  // the package dialog resets the playtime
  data.resetCumulatedPlaytimeAfterRequest = true;
  rating.manager->AfterMetadataGrabbing(data);
  // Four steps make 100, with about 10 s not yet counted when the request resets the total. Those
  // 10 s belong to the time before the reset, so the shutdown may add only the 1 s that follows:
  // 1, not 11.
  rating.world.StepSeconds(110.02);
  rating.manager->RequestGameRating(nullptr);
  ASSERT_EQ(RatingWorld::Playtime(), 0);
  rating.world.StepSeconds(1);
  rating.world.engine().Shutdown();
  EXPECT_EQ(RatingWorld::Playtime(), 1);
}

TEST(RatingPlaytime, ACopyFromALaterSceneLeavesTheCountAlone) {
  RatingWorld rating;
  rating.world.StepSeconds(30);
  rating.world.engine().BuildSceneNow(
      "Consent", [](engine::Scene& s) { BuildRatingPrompts(s); }, 0);
  rating.world.Step();
  EXPECT_EQ(NewRatingManager::Instance.get(), rating.manager);
  EXPECT_EQ(RatingWorld::Playtime(), 25);
  // Just over 50 s since the first manager started, so its second step is due. A copy that had
  // taken over at 30 s would not have filled its first 25 s yet.
  rating.world.StepSeconds(20);
  EXPECT_EQ(RatingWorld::Playtime(), 50) << "one counter";
}

}  // namespace
}  // namespace game
