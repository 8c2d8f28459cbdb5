/*
 * Turns the cipher key and vector from hex text, taken from the environment or the built-in
 * constants, into bytes of exactly the size AES-CBC needs. Nothing is cached, so each call reads
 * its setting again.
 */
#include "services/common/cipher_settings.h"

#include <string>

#include "platform/crypto/aes_cbc.h"
#include "services/common/setting.h"

namespace game {
namespace {

// Generated once for this game; a deployment sets its own.
constexpr const char* kBuiltInKey =
    "4b4530f112e91374207e45343a3eb403fcee1607c2c321a5aa86458e79348079";
constexpr const char* kBuiltInIv = "b56f5081ab7a36f656a3a74887e0f7fc";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> FromHex(const std::string& hex, size_t size) {
  // Checked first, so that the loop can read two digits per byte without a bounds check; a 32-byte
  // key needs 64 digits.
  if (hex.size() != 2 * size) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half of the byte: "a7" gives 10 * 16 + 7 = 167.
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> CipherSettings::Key() {
  return FromHex(ReadSetting("GAME_CIPHER_KEY", kBuiltInKey), engine::AesCbc::kKeySize);
}

std::optional<std::vector<uint8_t>> CipherSettings::Iv() {
  return FromHex(ReadSetting("GAME_CIPHER_IV", kBuiltInIv), engine::AesCbc::kIvSize);
}

}  // namespace game
