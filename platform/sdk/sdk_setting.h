#pragma once

#include <optional>

namespace engine {

// A whole number that tunes a simulated SDK (fill, latency, region) from the
// environment; unset gives nothing, and text that is not a number is logged
// and ignored.
std::optional<long> SdkSettingNumber(const char* name);

}  // namespace engine
