/*
 * Records analytics events in state that belongs to the current engine. All CustomEvent overloads
 * end in Record, which holds events back until Initialize has run and from then on logs and stores
 * them.
 */
#include "platform/sdk/analytics_sdk.h"

#include "platform/engine/log.h"

namespace engine {
namespace {

AnalyticsSdkState& State() {
  return Engine::Current().Module<AnalyticsSdkState>();
}

void Record(AnalyticsSdk::SentEvent event) {
  AnalyticsSdkState& s = State();
  if (!s.initialized) {
    // Like the real SDK, it keeps what comes before it starts and sends it then.
    s.early.push_back(std::move(event));
    return;
  }
  Log::Info("analytics SDK event: " + event.name);
  s.sent.push_back(std::move(event));
}

}  // namespace

void AnalyticsSdk::Initialize() {
  AnalyticsSdkState& s = State();
  if (s.initialized) return;
  // Set before the replay below; otherwise Record would put the events straight back into the
  // early list.
  s.initialized = true;
  auto early = std::move(s.early);
  s.early.clear();
  for (auto& event : early) Record(std::move(event));
}

bool AnalyticsSdk::IsInitialized() {
  return State().initialized;
}

void AnalyticsSdk::CustomEvent(std::string_view name) {
  Record({std::string(name), {}, {}});
}

void AnalyticsSdk::CustomEvent(std::string_view name, std::string_view value) {
  Record({std::string(name), std::string(value), {}});
}

void AnalyticsSdk::CustomEvent(std::string_view name,
                               std::map<std::string, std::string> parameters) {
  Record({std::string(name), {}, std::move(parameters)});
}

// Events still waiting for Initialize are not included. Recording another event can move the
// elements, so don't hold on to references to them.
const std::vector<AnalyticsSdk::SentEvent>& AnalyticsSdk::SentEvents() {
  return State().sent;
}

}  // namespace engine
