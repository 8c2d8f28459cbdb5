/*
 * Binding replaces any earlier owner and call; sending needs both to be set.
 */
#include "gameplay/interaction/service_requests.h"

namespace game {

void ServiceRequest::Bind(engine::Object& owner, std::function<void()> call) {
  owner_ = &owner;
  call_ = std::move(call);
}

void ServiceRequest::Send() const {
  if (owner_ && call_) call_();
}

}  // namespace game
