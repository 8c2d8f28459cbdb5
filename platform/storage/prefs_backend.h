#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored preference keeps the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

// Where PlayerPrefs keeps its values. Backends report failures by logging and
// returning nothing; they never throw for a storage fault.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefValue> Get(std::string_view key) = 0;
  virtual void Set(std::string_view key, const PrefValue& value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace engine
