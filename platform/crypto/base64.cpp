/*
 * Converts between bytes and padded Base64 text with OpenSSL's block functions, checking the form
 * of the text before it is decoded.
 */
#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Each group of up to 3 bytes becomes 4 characters: 5 bytes give 4 * ((5 + 2) / 3) = 8. OpenSSL
  // also writes a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  // EVP_DecodeBlock skips whitespace and counts padding as zero bytes, so the
  // form is checked here first.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // Text such as "====" has a whole number of groups but is refused here.
  if (padding > 2) return std::nullopt;
  if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) {
    return std::nullopt;
  }
  if (text.empty()) return std::vector<uint8_t>{};
  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The count includes a zero byte for each '=': "TQ==" decodes to 3 bytes, and taking off 2
  // leaves the real one.
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace engine
