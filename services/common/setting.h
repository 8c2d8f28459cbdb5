#pragma once

#include <string>
#include <string_view>

namespace game {

// A deployment setting: the environment variable `name` when it is set, else
// the built-in value. Read at each use so tests and deployments can point the
// services elsewhere; values are never logged.
std::string ReadSetting(const char* name, std::string_view builtIn);

}  // namespace game
