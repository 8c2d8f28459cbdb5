#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {

// Stands in for the mobile analytics SDK: events without value, with a text
// value or with a text dictionary. It records what was sent, for tests and
// the log; nothing leaves the machine.
class AnalyticsSdk {
 public:
  struct SentEvent {
    std::string name;
    std::optional<std::string> value;
    std::map<std::string, std::string> parameters;
  };

  static void Initialize();
  static bool IsInitialized();
  static void CustomEvent(std::string_view name);
  static void CustomEvent(std::string_view name, std::string_view value);
  static void CustomEvent(std::string_view name, std::map<std::string, std::string> parameters);
  static const std::vector<SentEvent>& SentEvents();
};

// The SDK's state lives with the engine, so each test's engine starts clean.
class AnalyticsSdkState : public EngineModule {
 public:
  bool initialized = false;
  std::vector<AnalyticsSdk::SentEvent> sent;
  std::vector<AnalyticsSdk::SentEvent> early;  // sent before initialisation
};

}  // namespace engine
