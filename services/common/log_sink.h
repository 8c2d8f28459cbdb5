#pragma once

#include <string_view>

namespace game {

// A logging point whose messages are discarded: callers may build them, and
// nothing reaches the log.
class LogSink {
 public:
  static void Log(std::string_view) {}
  static void Warning(std::string_view) {}
  static void Error(std::string_view) {}
};

}  // namespace game
