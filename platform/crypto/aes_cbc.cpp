/*
 * Runs AES-256-CBC over a whole buffer in one call, with one routine for both directions that
 * differ only in a flag. A wrong key or vector size, or a failed OpenSSL step, gives an empty
 * optional and no partial output.
 */
#include "platform/crypto/aes_cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> input,
                                        std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  if (key.size() != AesCbc::kKeySize || iv.size() != AesCbc::kIvSize) return std::nullopt;
  // Released on every path, failed or not.
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                    iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  const int blockSize = EVP_CIPHER_CTX_block_size(context.get());
  // Padding can add up to one block, so room for it is kept: 5 plain bytes encrypt to 16, and 16
  // encrypt to 32.
  std::vector<uint8_t> output(input.size() + static_cast<size_t>(blockSize));
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  // Encrypting, this step writes the padded last block. Decrypting, it checks the padding and
  // gives out the block held back until now, so bad padding or a partial block fails here.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> AesCbc::Encrypt(std::span<const uint8_t> plain,
                                                    std::span<const uint8_t> key,
                                                    std::span<const uint8_t> iv) {
  return Run(true, plain, key, iv);
}

std::optional<std::vector<uint8_t>> AesCbc::Decrypt(std::span<const uint8_t> cipher,
                                                    std::span<const uint8_t> key,
                                                    std::span<const uint8_t> iv) {
  return Run(false, cipher, key, iv);
}

}  // namespace engine
