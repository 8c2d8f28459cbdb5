/*
 * Serves preferences from a map in memory; a missing key reads as empty, and setting an existing
 * key replaces its value.
 */
#include "platform/storage/memory_prefs_store.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsStore::Get(std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefsStore::Set(std::string_view key, const PrefValue& value) {
  values.insert_or_assign(std::string(key), value);
}

void MemoryPrefsStore::Delete(std::string_view key) {
  // Deleting an absent key does nothing.
  if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void MemoryPrefsStore::DeleteAll() {
  values.clear();
}

}  // namespace engine
