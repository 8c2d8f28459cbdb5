/*
 * Parses a setting from the environment as a decimal whole number.
 */
#include "platform/sdk/sdk_setting.h"

#include <cstdlib>
#include <string>

#include "platform/engine/log.h"

namespace engine {

std::optional<long> SdkSettingNumber(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // Parsing must reach the end of the text, so "12ms" is refused, not read as 12.
  if (*end != '\0') {
    Log::Warning(std::string("SDK setting ") + name + " is not a number; ignored");
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
