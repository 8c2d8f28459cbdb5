/*
 * Simulates loading a promotion configuration and shows the pop-up. Initialize waits on a worker
 * thread and posts the outcome to the engine, where `initialized` is set; Show refuses to open
 * anything before that. The normal call also checks the pause since the last pop-up, which the
 * forced call skips.
 */
#include "platform/sdk/cross_promo.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/sdk/rating_popup_panel.h"

namespace engine {

CrossPromo::CrossPromo() : owner_(Engine::Current()) {}

CrossPromo::~CrossPromo() {
  // Stopping wakes a waiting worker; clearing joins them, so nothing is posted afterwards.
  for (auto& worker : workers_) worker.request_stop();
  workers_.clear();
}

CrossPromo& CrossPromo::SharedInstance() {
  return Engine::Current().Module<CrossPromo>();
}

void CrossPromo::Initialize(InitCallback done) {
  ++initRequests;
  // Copied here so the worker doesn't read a member that the main thread may change.
  const bool fails = initFails;
  workers_.emplace_back(
      [this, fails, latency = latency, done = std::move(done)](std::stop_token stop) mutable {
        std::mutex mutex;
        std::condition_variable_any wake;
        {
          std::unique_lock lock(mutex);
          // The predicate never holds, so the wait ends at the latency or on a stop request. After
          // a stop nothing is posted and the callback is not called.
          wake.wait_for(lock, stop, latency, [] { return false; });
        }
        if (stop.stop_requested()) return;
        owner_.Post([this, fails, done = std::move(done)] {
          initialized = !fails;
          if (done) done(!fails, fails ? "configuration unavailable" : "");
        });
      });
}

void CrossPromo::ShowCrossPromoPopup() {
  // The first show has no earlier time and passes. With a pause of 180 and a pop-up at 100
  // seconds, a call at 250 is dropped and one at 280 passes. Forced pop-ups restart the pause as
  // well.
  if (lastShownAt_ && Time::realtimeSinceStartup - *lastShownAt_ < minSecondsBetweenPopUps) return;
  Show();
}

void CrossPromo::ForceShowCrossPromoPopup() {
  Show();
}

void CrossPromo::Show() {
  // A refused show returns before the count and the time change, so it doesn't delay the next one.
  if (!initialized || !popUpReady || popUp) return;
  ++popUpsShown;
  lastShownAt_ = Time::realtimeSinceStartup;
  const std::string link = promotedGameLink;
  popUp = ShowRatingPopupPanel(
      {.name = "Cross Promo Pop-up",
       .title = "More games for you",
       .message = "Play " + promotedGameName + ", our other game.",
       .buttons = {{"Cross Promo Play Button", "Play", [link] { Application::OpenURL(link); }},
                   {"Cross Promo Close Button", "Close", {}}}});
  Log::Info("cross promotion: pop-up shown");
}

}  // namespace engine
