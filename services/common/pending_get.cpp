/*
 * Starts the GET on construction; the callback holds its own share of the answer slot, so it can
 * still write there once the PendingGet is gone.
 */
#include "services/common/pending_get.h"

#include <utility>

#include "platform/engine/engine.h"

namespace game {

PendingGet::PendingGet(std::string url)
    : response_(std::make_shared<std::optional<engine::HttpResponse>>()) {
  engine::Engine::Current().Module<engine::HttpClient>().Get(
      std::move(url), [response = response_](engine::HttpResponse r) { *response = std::move(r); });
}

}  // namespace game
