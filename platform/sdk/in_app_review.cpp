/*
 * Answers review requests and launches asynchronously: each answer gets a worker thread that waits
 * out the latency and then posts the callback to the engine's queue. The manager keeps no state;
 * it looks up the current engine's service, which holds the counters, the failure switches and the
 * ids already launched. A launch that shows the sheet is answered only after one of the sheet's
 * buttons is pressed.
 */
#include "platform/sdk/in_app_review.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/sdk/rating_popup_panel.h"

namespace engine {

InAppReviewService::InAppReviewService() : owner_(Engine::Current()) {}

InAppReviewService::~InAppReviewService() {
  // Stopping wakes a waiting worker; clearing joins them all.
  for (auto& worker : workers_) worker.request_stop();
  workers_.clear();
}

InAppReviewService& InAppReviewService::Current() {
  return Engine::Current().Module<InAppReviewService>();
}

void InAppReviewService::Deliver(std::function<void()> result) {
  {
    std::lock_guard lock(mutex_);
    // Counted before the thread starts, so a WaitForIdle called right after Deliver cannot find
    // zero and return too early.
    ++inFlight_;
  }
  workers_.emplace_back(
      [this, latency = latency, result = std::move(result)](std::stop_token stop) mutable {
        std::unique_lock lock(mutex_);
        // The predicate is always false, so a spurious wake-up does not shorten the wait; it ends
        // when the latency has passed or a stop is requested.
        wake_.wait_for(lock, stop, latency, [] { return false; });
        if (!stop.stop_requested()) {
          owner_.Post([this, result = std::move(result)] {
            result();
            ++resultsDelivered;
          });
        }
        // Lowered after the Post and under the same lock, so a zero count means the result is
        // already in the queue, though it may not have run yet.
        --inFlight_;
        idle_.notify_all();
      });
}

bool InAppReviewService::WaitForIdle(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, bound, [this] { return inFlight_ == 0; });
}

void InAppReviewManager::RequestReviewFlow(RequestCallback done) {
  InAppReviewService& service = InAppReviewService::Current();
  ++service.requests;
  if (service.requestFails) {
    service.Deliver([done = std::move(done)] { done(ReviewErrorCode::ServiceUnavailable, {}); });
    return;
  }
  auto info = std::make_shared<const ReviewInfo>(ReviewInfo{service.NextInfoId()});
  service.Deliver([done = std::move(done), info] { done(ReviewErrorCode::NoError, info); });
}

void InAppReviewManager::LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info,
                                          LaunchCallback done) {
  InAppReviewService& service = InAppReviewService::Current();
  ++service.launches;
  // A null info is rejected before its id is read. The id is used up here, ahead of the
  // launchFails check, so a launch that fails below still needs a fresh info for the next try.
  if (!info || !service.TakeForLaunch(info->id)) {
    service.Deliver([done = std::move(done)] { done(ReviewErrorCode::InvalidReviewInfo); });
    return;
  }
  if (service.launchFails) {
    service.Deliver([done = std::move(done)] { done(ReviewErrorCode::ServiceUnavailable); });
    return;
  }
  // Both buttons complete with NoError, so the callback cannot tell a submitted review from "Not
  // now"; only reviewsSubmitted shows the difference.
  auto finish = [done = std::move(done)](bool submitted) {
    InAppReviewService& s = InAppReviewService::Current();
    if (submitted) ++s.reviewsSubmitted;
    s.Deliver([done] { done(ReviewErrorCode::NoError); });
  };
  service.sheet = ShowRatingPopupPanel(
      {.name = "In-App Review Sheet",
       .title = "Enjoying the game?",
       .message = "Tap Submit to leave a five-star review.",
       .buttons = {{"Review Submit Button", "Submit", [finish] { finish(true); }},
                   {"Review Not Now Button", "Not now", [finish] { finish(false); }}}});
  Log::Info("in-app review: sheet shown");
}

}  // namespace engine
