/*
 * Follows the in-app review flow: a request hands out an info object, and launching with it puts
 * up a sheet that the player closes. The service answers from its own thread, and the result
 * reaches the caller in the next frame, on the main thread. The helpers therefore wait for the
 * service and then step once. Failures are set on the current service before the call they should
 * affect.
 */
#include "platform/sdk/in_app_review.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "support/world.h"

namespace {

using engine::InAppReviewManager;
using engine::InAppReviewService;
using engine::ReviewErrorCode;
using engine::ReviewInfo;

struct Requested {
  ReviewErrorCode code;
  std::shared_ptr<const ReviewInfo> info;
  std::thread::id thread;
};

// The service thread's result, handed over in one frame.
template <class T>
bool Settle(test::World& world, const std::optional<T>& result) {
  if (!InAppReviewService::Current().WaitForIdle()) return false;
  world.Step();
  return result.has_value();
}

std::optional<Requested> Request(test::World& world, InAppReviewManager& client) {
  std::optional<Requested> result;
  client.RequestReviewFlow([&](ReviewErrorCode code, std::shared_ptr<const ReviewInfo> info) {
    // The thread is noted inside the callback, since that is where it can be observed.
    result = Requested{code, std::move(info), std::this_thread::get_id()};
  });
  EXPECT_FALSE(result) << "the result comes from the service, not inside the call";
  Settle(world, result);
  return result;
}

void Press(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  ASSERT_NE(go, nullptr) << name;
  go->GetComponent<engine::Button>()->Click();
}

TEST(InAppReview, RequestsHandOutAnInfoOnTheMainThreadOrTheSetFailure) {
  test::World world;
  InAppReviewManager client;
  auto ok = Request(world, client);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->code, ReviewErrorCode::NoError);
  EXPECT_NE(ok->info, nullptr);
  EXPECT_EQ(ok->thread, std::this_thread::get_id());

  InAppReviewService::Current().requestFails = true;
  auto failed = Request(world, client);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, ReviewErrorCode::ServiceUnavailable);
  EXPECT_EQ(failed->info, nullptr);
  // The failed request is counted as well as the good one.
  EXPECT_EQ(InAppReviewService::Current().requests, 2);
}

TEST(InAppReview, ALaunchCompletesWhenThePlayerClosesTheSheetAndAnInfoServesOnce) {
  test::World world;
  InAppReviewManager client;
  auto info = Request(world, client)->info;
  std::optional<ReviewErrorCode> launched;
  client.LaunchReviewFlow(info, [&](ReviewErrorCode code) { launched = code; });
  // Ten frames without a press show that time alone does not complete the launch.
  world.Step(10);
  ASSERT_TRUE(InAppReviewService::Current().sheet);
  EXPECT_FALSE(launched) << "the flow runs while the sheet is up";
  // The press ends the flow, but the answer still travels through the service, so it has to be
  // waited for.
  Press("Review Submit Button");
  ASSERT_TRUE(Settle(world, launched));
  EXPECT_EQ(*launched, ReviewErrorCode::NoError);
  EXPECT_FALSE(InAppReviewService::Current().sheet);
  EXPECT_EQ(InAppReviewService::Current().reviewsSubmitted, 1);

  std::optional<ReviewErrorCode> again;
  // The same info is passed again after a successful launch. It is used up by then, so the call is
  // answered with an error and no second sheet appears.
  client.LaunchReviewFlow(info, [&](ReviewErrorCode code) { again = code; });
  ASSERT_TRUE(Settle(world, again));
  EXPECT_EQ(*again, ReviewErrorCode::InvalidReviewInfo);
  EXPECT_FALSE(InAppReviewService::Current().sheet);
}

TEST(InAppReview, ASetLaunchFailureShowsNoSheet) {
  test::World world;
  InAppReviewManager client;
  auto info = Request(world, client)->info;
  // Set after the request, so the info is valid and the launch alone fails.
  InAppReviewService::Current().launchFails = true;
  std::optional<ReviewErrorCode> launched;
  client.LaunchReviewFlow(info, [&](ReviewErrorCode code) { launched = code; });
  ASSERT_TRUE(Settle(world, launched));
  EXPECT_EQ(*launched, ReviewErrorCode::ServiceUnavailable);
  EXPECT_FALSE(InAppReviewService::Current().sheet);
}

TEST(InAppReview, AResultStillOnItsWayDiesWithItsEngine) {
  bool called = false;
  {
    test::World world;
    // An hour keeps the result from arriving while this world lives. It also means that shutting
    // the engine down must not wait for the latency to pass.
    InAppReviewService::Current().latency = std::chrono::hours(1);
    InAppReviewManager().RequestReviewFlow([&](auto, auto) { called = true; });
  }
  test::World next;
  // These frames would deliver the old result if it had survived into the new engine.
  next.Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(InAppReviewService::Current().requests, 0) << "each engine starts clean";
}

}  // namespace
