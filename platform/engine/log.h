#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string message;
};

// The one logger of the engine and the game. Records are kept (bounded) so
// tests can read what was logged; output goes to stderr unless silenced.
class Log {
 public:
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static std::vector<LogRecord> Records();
  static bool Contains(std::string_view fragment);
  static void Clear();
  static void SetEcho(bool echo);
  static void SetMinimumEchoLevel(LogLevel level);
};

}  // namespace engine
