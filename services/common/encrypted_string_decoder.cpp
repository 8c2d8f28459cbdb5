/*
 * Turns enciphered setting text into plain text and back: Decode removes the Base64 and then the
 * AES-CBC layer, Encrypt adds them in the opposite order. Both fetch the key and vector afresh
 * through ReadKeys. A step that reports failure becomes a CipherError, so the caller gets a whole
 * result or an exception.
 */
#include "services/common/encrypted_string_decoder.h"

#include <cstdint>
#include <span>
#include <vector>

#include "platform/crypto/aes_cbc.h"
#include "platform/crypto/base64.h"
#include "services/common/cipher_settings.h"

namespace game {
namespace {

struct Keys {
  std::vector<uint8_t> key;
  std::vector<uint8_t> iv;
};

Keys ReadKeys() {
  auto key = CipherSettings::Key();
  if (!key) throw CipherError("the cipher key setting is not 64 hex digits");
  auto iv = CipherSettings::Iv();
  if (!iv) throw CipherError("the cipher vector setting is not 32 hex digits");
  return {std::move(*key), std::move(*iv)};
}

// A view without a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string EncryptedStringDecoder::Decode(std::string_view text) {
  const Keys keys = ReadKeys();
  auto cipher = engine::Base64::Decode(text);
  if (!cipher) throw CipherError("an enciphered value is not Base64");
  // A wrong key nearly always ends in the error below, since its output rarely has valid padding.
  auto plain = engine::AesCbc::Decrypt(*cipher, keys.key, keys.iv);
  if (!plain) throw CipherError("an enciphered value does not decrypt to padded data");
  return std::string(plain->begin(), plain->end());
}

std::string EncryptedStringDecoder::Encrypt(std::string_view plain) {
  const Keys keys = ReadKeys();
  auto cipher = engine::AesCbc::Encrypt(Bytes(plain), keys.key, keys.iv);
  if (!cipher) throw CipherError("the value could not be enciphered");
  return engine::Base64::Encode(*cipher);
}

}  // namespace game
