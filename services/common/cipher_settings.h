#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The one key and initialisation vector of every enciphered setting.
// Overridden by GAME_CIPHER_KEY (64 hex digits) and GAME_CIPHER_IV (32 hex digits).
class CipherSettings {
 public:
  // Empty when the setting is not hex of the right length.
  static std::optional<std::vector<uint8_t>> Key();
  static std::optional<std::vector<uint8_t>> Iv();
};

}  // namespace game
