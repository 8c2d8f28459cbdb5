/*
 * Checks that stored settings survive encryption and decoding, and that damaged input ends in a
 * CipherError instead of wrong text. Encrypt turns plain text into Base64 of AES-256-CBC blocks
 * and Decode reverses this, both with the key and vector from CipherSettings. To reach the padding
 * checks, one helper builds ciphertext that Encrypt itself would never produce.
 */
#include "services/common/encrypted_string_decoder.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "platform/crypto/base64.h"
#include "platform/storage/scoped_env.h"
#include "services/common/cipher_settings.h"

namespace game {
namespace {

using engine::testing::ScopedEnv;

TEST(EncryptedStringDecoder, RoundTripsEveryKindOfText) {
  // The 16-byte text fills one AES block exactly, so its padding takes a whole extra block. The
  // accented and Asian text checks that multi-byte characters come back byte for byte.
  const std::vector<std::string> values = {
      "",
      "a",
      "exactly sixteen!",
      "http://127.0.0.1:8765/",
      "Ünïcødé — 日本語 — 😱",
      std::string(1000, 'x'),
  };
  for (const std::string& value : values) {
    const std::string enciphered = EncryptedStringDecoder::Encrypt(value);
    EXPECT_NE(enciphered, value);
    EXPECT_EQ(EncryptedStringDecoder::Decode(enciphered), value);
  }
}

TEST(EncryptedStringDecoder, TheSameTextDecodesTheSameWay) {
  // Built-in piece of the address: "http".
  const std::string stored = "pqbjWzB0tY8QLcgVqsGd2w==";
  EXPECT_EQ(EncryptedStringDecoder::Decode(stored), "http");
  EXPECT_EQ(EncryptedStringDecoder::Decode(stored), EncryptedStringDecoder::Decode(stored));
}

TEST(EncryptedStringDecoder, RejectsTextThatIsNotBase64) {
  // In turn: a foreign character, a space inside, a trailing newline, too few and too many padding
  // signs, one in front, and nothing but padding signs.
  for (const char* text : {"pqbjWzB0tY8QLcgV$sGd2w==", "pqbjWzB0 tY8QLcgVqsGd2w==",
                           "pqbjWzB0tY8QLcgVqsGd2w=\n", "pqbjWzB0tY8QLcgVqsGd2w=",
                           "pqbjWzB0tY8QLcgVqsGd2===", "=pqbjWzB0tY8QLcgVqsGd2w=", "===="}) {
    EXPECT_THROW(EncryptedStringDecoder::Decode(text), CipherError) << text;
  }
}

// Encrypts the bytes as they are, so the caller decides what stands where the padding belongs. The
// input must be a multiple of 16 bytes, because with padding switched off OpenSSL cannot finish a
// partial block.
std::vector<uint8_t> EncryptWithoutPadding(const std::vector<uint8_t>& block) {
  auto key = CipherSettings::Key();
  auto iv = CipherSettings::Iv();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key->data(), iv->data());
  EVP_CIPHER_CTX_set_padding(context, 0);
  // EVP_EncryptUpdate may write up to one block more than it is given, hence the spare 16 bytes;
  // the final resize cuts them off.
  std::vector<uint8_t> out(block.size() + 16);
  int written = 0;
  int last = 0;
  EVP_EncryptUpdate(context, out.data(), &written, block.data(), static_cast<int>(block.size()));
  EVP_EncryptFinal_ex(context, out.data() + written, &last);
  EVP_CIPHER_CTX_free(context);
  out.resize(static_cast<size_t>(written + last));
  return out;
}

TEST(EncryptedStringDecoder, RejectsCiphertextWithBadPadding) {
  // A last plain byte of 0 or above 16 is never valid PKCS#7 padding.
  for (uint8_t last : {uint8_t{0}, uint8_t{17}, uint8_t{0xff}}) {
    std::vector<uint8_t> block(16, 'a');
    block.back() = last;
    EXPECT_THROW(
        EncryptedStringDecoder::Decode(engine::Base64::Encode(EncryptWithoutPadding(block))),
        CipherError);
  }
  // Not whole blocks.
  EXPECT_THROW(EncryptedStringDecoder::Decode(engine::Base64::Encode(std::vector<uint8_t>(15, 1))),
               CipherError);
  EXPECT_THROW(EncryptedStringDecoder::Decode(""), CipherError);
}

TEST(EncryptedStringDecoder, KeyAndVectorAreSettings) {
  const std::string builtIn = EncryptedStringDecoder::Encrypt("value");
  {
    // 64 hex digits make the 32-byte key of AES-256, and 32 digits the 16-byte vector. Both
    // overrides end with this block, so the built-in pair is back for the last check.
    ScopedEnv key("GAME_CIPHER_KEY", std::string(64, '7'));
    ScopedEnv iv("GAME_CIPHER_IV", std::string(32, '3'));
    const std::string deployed = EncryptedStringDecoder::Encrypt("value");
    EXPECT_NE(deployed, builtIn);
    EXPECT_EQ(EncryptedStringDecoder::Decode(deployed), "value");
  }
  EXPECT_EQ(EncryptedStringDecoder::Decode(builtIn), "value");
}

TEST(EncryptedStringDecoder, AMalformedKeySettingFailsWithoutShowingIt) {
  // The length is right at 64 characters, so the failure comes from "zz", which is not
  // hexadecimal.
  const std::string badKey = std::string(62, 'a') + "zz";
  ScopedEnv key("GAME_CIPHER_KEY", badKey);
  try {
    EncryptedStringDecoder::Decode("pqbjWzB0tY8QLcgVqsGd2w==");
    FAIL() << "decoded with a malformed key";
  } catch (const CipherError& e) {
    // The error text may end up in a log, so it must not repeat the setting.
    EXPECT_EQ(std::string(e.what()).find(badKey), std::string::npos);
  }
}

}  // namespace
}  // namespace game
