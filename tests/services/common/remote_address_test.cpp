/*
 * Checks that the server address is assembled from encrypted pieces, which environment variables
 * can replace.
 */
#include "services/common/remote_address.h"

#include <gtest/gtest.h>

#include "platform/storage/scoped_env.h"
#include "services/common/encrypted_string_decoder.h"

namespace game {
namespace {

using engine::testing::ScopedEnv;

TEST(RemoteAddress, BuiltInPiecesPointAtTheDevelopmentServer) {
  EXPECT_EQ(RemoteAddress::GetRemoteUrlPrefix(), "http://127.0.0.1:8765/");
  EXPECT_EQ(RemoteAddress::GetRemoteFileSuffix(), ".json");
}

TEST(RemoteAddress, PiecesAreJoinedInTheirOwnOrder) {
  // The overrides last only as long as these objects, so they are kept until the test ends.
  std::vector<std::unique_ptr<ScopedEnv>> pieces;
  for (int i = 1; i <= 7; ++i) {
    const std::string name = "GAME_REMOTE_PIECE_" + std::to_string(i);
    pieces.push_back(
        std::make_unique<ScopedEnv>(name, EncryptedStringDecoder::Encrypt(std::to_string(i))));
  }
  // Each piece decodes to its own number, so the result spells out the joining order: piece 5
  // follows 2, and piece 3 comes last.
  EXPECT_EQ(RemoteAddress::GetRemoteUrlPrefix(), "1254673");
  ScopedEnv damaged("GAME_REMOTE_SUFFIX", "%%%%");
  EXPECT_THROW(RemoteAddress::GetRemoteFileSuffix(), CipherError);
}

}  // namespace
}  // namespace game
