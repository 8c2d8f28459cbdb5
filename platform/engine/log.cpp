/*
 * Keeps a bounded history of log records in memory and echoes them to stderr. One mutex guards the
 * shared state, so messages may come from several threads. The echo settings do not affect which
 * records are kept.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxRecords = 4096;

struct LogState {
  std::mutex mutex;
  std::deque<LogRecord> records;
  bool echo = true;
  LogLevel minimumEcho = LogLevel::Info;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // At 4096 records the oldest is dropped before the new one goes in.
  if (s.records.size() == kMaxRecords) s.records.pop_front();
  s.records.push_back({level, std::string(message)});
  // Relies on LogLevel being declared from least to most severe.
  if (s.echo && level >= s.minimumEcho) {
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
}

std::vector<LogRecord> Log::Records() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A copy, so the caller can read it without the lock.
  return {s.records.begin(), s.records.end()};
}

bool Log::Contains(std::string_view fragment) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (const auto& r : s.records) {
    if (r.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.records.clear();
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimumEcho = level;
}

}  // namespace engine
