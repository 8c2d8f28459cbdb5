/*
 * Follows the in-app review through its two stages: fetching a review info and launching the
 * review with it. A rating request launches when an info is ready and otherwise asks for one, so
 * the tests call FetchInfo first and then request again. The service answers from its own thread,
 * which is why the tests step until a condition holds instead of a fixed number of frames. The
 * request, launch and delivery counts of the service show which stage ran.
 */
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/sdk/in_app_review.h"
#include "rating_fixture.h"

namespace game {
namespace {

using engine::InAppReviewService;
using testing::RatingWorld;

constexpr int kInApp = static_cast<int>(AndroidRatingMethod::IN_APP_PopUp);

InAppReviewService& Review() {
  return InAppReviewService::Current();
}

TEST(RatingInAppReview, TheRemoteDataAsksForAnInfoFiftyRealSecondsLater) {
  RatingWorld rating;
  rating.manager->AfterMetadataGrabbing(RatingWorld::On(kInApp));
  // With game time stopped, the wait can only end if it counts real time: no request at 49.9 s,
  // one at 50.1 s.
  engine::Time::timeScale = 0;
  rating.world.StepSeconds(49.9);
  EXPECT_EQ(Review().requests, 0);
  rating.world.StepSeconds(0.2);
  EXPECT_EQ(Review().requests, 1);
  EXPECT_TRUE(rating.StepUntil([&] { return rating.manager->reviewInfoIsReady; }));
  EXPECT_NE(rating.manager->reviewInfo, nullptr);
}

class RatingInAppReviewTest : public ::testing::Test {
 protected:
  RatingInAppReviewTest() {
    NewRatingManager& m = *rating.manager;
    // The fields are set directly instead of through AfterMetadataGrabbing, which would also
    // schedule its own info request and disturb the counts.
    m.ratingSystemIsOn = true;
    m.minimumCumulatedPlaytime = m.minimumSessionPlaytime = 0;
    m._androidRatingSys = AndroidRatingMethod::IN_APP_PopUp;
    m.resetPlaytimeAfterRequest = true;
    rating.world.Step();
    // A total other than 0 makes a later reset visible.
    RatingWorld::SetPlaytime(500);
  }

  // The first request shows nothing and only fetches the info.
  void FetchInfo() {
    rating.manager->RequestGameRating(nullptr);
    EXPECT_FALSE(Review().sheet);
    ASSERT_TRUE(rating.StepUntil([&] { return rating.manager->reviewInfoIsReady; }));
  }

  RatingWorld rating;
};

TEST_F(RatingInAppReviewTest, TheNextRequestLaunchesTheReviewAndAFreshInfoFollows) {
  FetchInfo();
  EXPECT_EQ(Review().launches, 0);
  rating.manager->RequestGameRating(nullptr);
  // The first call uses up the info, so this one finds none ready and must not launch a second
  // review.
  rating.manager->RequestGameRating(nullptr);
  ASSERT_TRUE(rating.StepUntil([] { return static_cast<bool>(Review().sheet); }));
  EXPECT_EQ(Review().launches, 1) << "an info is launched once";
  EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the review leaves the time scale alone";
  RatingWorld::Press("Review Submit Button");
  ASSERT_TRUE(rating.StepUntil([] { return RatingWorld::Playtime() == 0; }));
  const int requests = Review().requests;
  // The fresh info is asked for 30 s after the review: no new request at 29.9 s, one at 30.1 s.
  rating.world.StepSeconds(29.9);
  EXPECT_EQ(Review().requests, requests);
  rating.world.StepSeconds(0.2);
  EXPECT_EQ(Review().requests, requests + 1);
  EXPECT_TRUE(rating.StepUntil([&] { return rating.manager->reviewInfoIsReady; }));
}

TEST_F(RatingInAppReviewTest, AFailedLaunchDropsTheInfoAndResetsNothing) {
  FetchInfo();
  Review().launchFails = true;
  rating.manager->RequestGameRating(nullptr);
  EXPECT_FALSE(rating.manager->reviewInfoIsReady);
  // A failed launch leaves nothing on screen to wait for, so the count of delivered results tells
  // when the failure has arrived.
  const int delivered = Review().resultsDelivered;
  ASSERT_TRUE(rating.StepUntil([&] { return Review().resultsDelivered > delivered; }));
  // Longer than the 30 s after which a finished review would have asked for a new info.
  rating.world.StepSeconds(40);
  EXPECT_EQ(rating.manager->reviewInfo, nullptr);
  EXPECT_FALSE(rating.manager->reviewInfoIsReady);
  // Not an exact 500, because the playtime counter may have added to the total during the 40 s.
  EXPECT_GE(RatingWorld::Playtime(), 500);
  EXPECT_EQ(Review().requests, 1) << "no new info until the next rating request";
}

TEST_F(RatingInAppReviewTest, AFailedInfoRequestIsAskedAgainByTheNextRatingRequest) {
  Review().requestFails = true;
  rating.manager->RequestGameRating(nullptr);
  // Waits until the failure itself has arrived; otherwise the next check would also pass while the
  // request was still open.
  ASSERT_TRUE(rating.StepUntil([] { return Review().resultsDelivered == 1; }));
  EXPECT_FALSE(rating.manager->reviewInfoIsReady);
  Review().requestFails = false;
  FetchInfo();
  EXPECT_EQ(Review().requests, 2);
  EXPECT_EQ(Review().launches, 0);
}

}  // namespace
}  // namespace game
