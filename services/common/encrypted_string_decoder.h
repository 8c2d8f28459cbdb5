#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Raised by the decoder; the message never holds a key, a vector or a value.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Enciphered settings: Base64 of the AES-256-CBC (PKCS#7) ciphertext of the
// value's UTF-8 bytes, under the key and vector of CipherSettings. Values are
// decoded at each use and never cached.
class EncryptedStringDecoder {
 public:
  // Throws CipherError for text that is not Base64 or does not decrypt to
  // correctly padded data.
  static std::string Decode(std::string_view text);
  // The exact inverse, for preparing settings (tools/encipher).
  static std::string Encrypt(std::string_view plain);
};

}  // namespace game
