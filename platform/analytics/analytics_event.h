/*
 * Describes one analytics event as plain data; the map keeps parameters sorted by key, one value
 * each.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<int, float, std::string, bool>;

struct AnalyticsEvent {
  std::string kind;  // "custom", "level_start" or "level_complete"
  std::string name;
  std::map<std::string, AnalyticsValue> parameters;
};

}  // namespace engine
