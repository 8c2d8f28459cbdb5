#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding, on OpenSSL's EVP interface.
class AesCbc {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kIvSize = 16;

  // Empty when the key or vector has the wrong size, or when the ciphertext
  // is not whole blocks or its padding is wrong.
  static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                     std::span<const uint8_t> key,
                                                     std::span<const uint8_t> iv);
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher,
                                                     std::span<const uint8_t> key,
                                                     std::span<const uint8_t> iv);
};

}  // namespace engine
