#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/analytics/analytics_event.h"

namespace engine {

// The engine's analytics sink: records every event for tests and logs it.
class EngineAnalytics {
 public:
  EngineAnalytics() = delete;

  static void CustomEvent(std::string name, std::map<std::string, AnalyticsValue> parameters = {});
  static void LevelStart(std::string name);
  static void LevelComplete(std::string name);
  static const std::vector<AnalyticsEvent>& Events();
  static void Clear();
};

}  // namespace engine
