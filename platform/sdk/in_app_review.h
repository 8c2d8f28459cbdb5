#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {

enum class ReviewErrorCode { NoError, ServiceUnavailable, InvalidReviewInfo };

// What one review-flow request hands out; it serves one launch.
struct ReviewInfo {
  long long id = 0;
};

// Stands in for the store's in-app review service client. Results are
// worked out on a service thread and handed to the main thread through the
// engine's queue, as the real client's completions arrive.
class InAppReviewManager {
 public:
  using RequestCallback = std::function<void(ReviewErrorCode, std::shared_ptr<const ReviewInfo>)>;
  using LaunchCallback = std::function<void(ReviewErrorCode)>;

  void RequestReviewFlow(RequestCallback done);
  // Shows the review sheet; completes once the player has closed it. An info
  // that is missing or was launched before fails.
  void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, LaunchCallback done);
};

// The review service of the running engine, so each test's engine starts
// clean. Failures and latency are set by tests; destroying it drops what is
// still on its way, so no result outlives its engine.
class InAppReviewService : public EngineModule {
 public:
  InAppReviewService();
  ~InAppReviewService() override;

  static InAppReviewService& Current();

  bool requestFails = false;
  bool launchFails = false;
  std::chrono::milliseconds latency{0};

  int requests = 0;
  int launches = 0;
  int reviewsSubmitted = 0;
  int resultsDelivered = 0;  // on the main thread, once each result has run
  Ref<GameObject> sheet;     // the review sheet while it is shown

  // Runs `result` on the main thread after the latency, from a service thread.
  void Deliver(std::function<void()> result);
  // Blocks until every result so far is queued for the main thread, or the
  // bound has passed; true when idle. Tests then step one frame.
  bool WaitForIdle(std::chrono::milliseconds bound = std::chrono::seconds(10));
  long long NextInfoId() { return ++lastInfoId_; }
  // False when that info was launched before.
  bool TakeForLaunch(long long infoId) { return launched_.insert(infoId).second; }

 private:
  Engine& owner_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable_any idle_;
  int inFlight_ = 0;
  std::vector<std::jthread> workers_;
  long long lastInfoId_ = 0;
  std::set<long long> launched_;
};

}  // namespace engine
