#pragma once

#include <vector>

#include "platform/analytics/analytics_event.h"
#include "platform/engine/engine.h"

namespace engine {

// The events sent so far, owned by the running engine so every engine starts with none.
class AnalyticsRecorder : public EngineModule {
 public:
  void Record(AnalyticsEvent event);
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
