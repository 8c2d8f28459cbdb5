#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace game {

// An HTTP GET that a routine waits for with
// `co_await engine::WaitUntil([get] { return get.Done(); })`. Copies share
// the answer, which may arrive after the routine has ended.
class PendingGet {
 public:
  explicit PendingGet(std::string url);

  bool Done() const { return response_->has_value(); }
  const engine::HttpResponse& Response() const { return **response_; }
  bool Succeeded() const { return Done() && Response().result == engine::HttpResult::Success; }

 private:
  std::shared_ptr<std::optional<engine::HttpResponse>> response_;
};

}  // namespace game
