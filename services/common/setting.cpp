/*
 * Looks a setting up in the environment; only an unset variable falls back to the built-in value.
 */
#include "services/common/setting.h"

#include <cstdlib>

namespace game {

std::string ReadSetting(const char* name, std::string_view builtIn) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string(builtIn);
}

}  // namespace game
