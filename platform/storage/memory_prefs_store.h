/*
 * Declares a preferences backend whose values last only as long as the object.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/storage/prefs_backend.h"

namespace engine {

class MemoryPrefsStore : public PrefsBackend {
 public:
  std::optional<PrefValue> Get(std::string_view key) override;
  void Set(std::string_view key, const PrefValue& value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;

 private:
  // The transparent comparator lets find take a string_view without building a std::string.
  std::map<std::string, PrefValue, std::less<>> values;
};

}  // namespace engine
