/*
 * Routes each preference call through one process-wide state: a mutex and the installed backend.
 * The typed setters wrap their value in a PrefValue, the getters unwrap it, and both run through
 * Guarded, which holds the lock for the whole backend call. Use swaps the backend under the same
 * lock, so a swap waits for a running call to end.
 */
#include "platform/storage/player_prefs.h"

#include <exception>
#include <mutex>

#include "platform/engine/log.h"
#include "platform/storage/memory_prefs_store.h"

namespace engine {
namespace {

struct PrefsState {
  std::mutex mutex;
  // Never null: it starts as the memory store, and Use replaces a null argument, so Guarded
  // dereferences it unchecked.
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsStore>();
};

// Built on first use, so a call made during static initialisation still finds a constructed state.
PrefsState& State() {
  static PrefsState state;
  return state;
}

// Runs one backend call under the lock; whatever escapes it is logged, so
// game code never sees an exception and keeps the fallback it started with.
template <typename Call>
void Guarded(Call&& call) {
  PrefsState& s = State();
  // The mutex is not recursive: a backend that calls PlayerPrefs from inside a call would block on
  // itself.
  std::lock_guard lock(s.mutex);
  try {
    call(*s.backend);
  } catch (const std::exception& e) {
    Log::Error(std::string("prefs: ") + e.what());
  } catch (...) {
    Log::Error("prefs: unknown failure");
  }
}

template <typename T>
T GetAs(std::string_view key, T defaultValue) {
  T result = defaultValue;
  Guarded([&](PrefsBackend& backend) {
    auto value = backend.Get(key);
    // The stored type must match exactly: an int 3 read through GetFloat gives the default, not
    // 3.0.
    if (const T* typed = value ? std::get_if<T>(&*value) : nullptr) result = *typed;
  });
  return result;
}

void SetValue(std::string_view key, const PrefValue& value) {
  Guarded([&](PrefsBackend& backend) { backend.Set(key, value); });
}

}  // namespace

void PlayerPrefs::Use(std::unique_ptr<PrefsBackend> backend) {
  if (!backend) backend = std::make_unique<MemoryPrefsStore>();
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // The old backend is destroyed here, still under the lock, and its values are not carried over
  // to the new one.
  s.backend = std::move(backend);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  SetValue(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return GetAs(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  SetValue(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return GetAs(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  // The explicit string is needed because a string_view does not convert to std::string
  // implicitly.
  SetValue(key, PrefValue(std::string(value)));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetAs(key, std::string(defaultValue));
}

// True for a value of any type, so GetInt may still give its default for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) {
  bool has = false;
  Guarded([&](PrefsBackend& backend) { has = backend.Get(key).has_value(); });
  return has;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Guarded([&](PrefsBackend& backend) { backend.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
  Guarded([](PrefsBackend& backend) { backend.DeleteAll(); });
}

}  // namespace engine
