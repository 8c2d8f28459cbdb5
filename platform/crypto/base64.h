#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 with padding (RFC 4648), on OpenSSL.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Empty for anything but canonical padded Base64: no whitespace, no line breaks.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
