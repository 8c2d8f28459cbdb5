#pragma once

#include <string>

namespace game {

// The address of the game's remote documents: prefix + a document token +
// suffix. The prefix is seven enciphered pieces, the suffix one; each is a
// setting (GAME_REMOTE_PIECE_1 to GAME_REMOTE_PIECE_7, GAME_REMOTE_SUFFIX)
// whose built-in value points at the development server on loopback.
// Both decode at each use and throw CipherError when a piece is damaged.
class RemoteAddress {
 public:
  static std::string GetRemoteUrlPrefix();
  static std::string GetRemoteFileSuffix();
};

}  // namespace game
