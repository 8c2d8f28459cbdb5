#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/prefs_backend.h"

namespace engine {

// The preferences every part of the game reads and writes. Reading a key that
// holds another type gives the default. Never throws; a fault is logged and
// the call falls back. Without an installed backend values live in memory.
class PlayerPrefs {
 public:
  static void Use(std::unique_ptr<PrefsBackend> backend);

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every write is already durable when it returns; kept for the callers that flush.
  static void Save() {}
};

}  // namespace engine
