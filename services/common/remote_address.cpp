/*
 * Builds the two fixed ends of a remote document's address from enciphered pieces, each read from
 * its setting or built-in value and decoded on every call. The pieces are stored in one order and
 * joined in another, so the number in a setting's name is its slot in kPieces, not its place in
 * the address.
 */
#include "services/common/remote_address.h"

#include <array>
#include <string_view>

#include "services/common/encrypted_string_decoder.h"
#include "services/common/setting.h"

namespace game {
namespace {

struct Piece {
  const char* setting;
  const char* builtIn;
};

// Stored order; the built-in pieces decode to "http", "://", "/", ".0.",
// "127.0", "1" and ":8765".
constexpr std::array<Piece, 7> kPieces{{
    {"GAME_REMOTE_PIECE_1", "pqbjWzB0tY8QLcgVqsGd2w=="},
    {"GAME_REMOTE_PIECE_2", "UPCtUbzB5x9aTUTRsQd7Vg=="},
    {"GAME_REMOTE_PIECE_3", "zrBezWmuNSOcOlveo6GFmg=="},
    {"GAME_REMOTE_PIECE_4", "gn2EwKUtGwNYVyYoRpChww=="},
    {"GAME_REMOTE_PIECE_5", "2ftrKuc6hyyyrsnWBhfFUA=="},
    {"GAME_REMOTE_PIECE_6", "CeFx49N022y8tJ+pCMdqZw=="},
    {"GAME_REMOTE_PIECE_7", "kpKf68WtMtEeDlqdaL44hw=="},
}};
// Decodes to ".json".
constexpr Piece kSuffix{"GAME_REMOTE_SUFFIX", "cPWSGTazRTThuue8qbAcLw=="};

// Pieces are joined first, second, fifth, fourth, sixth, seventh, third.
constexpr std::array<size_t, 7> kJoinOrder{0, 1, 4, 3, 5, 6, 2};

std::string DecodePiece(const Piece& piece) {
  return EncryptedStringDecoder::Decode(ReadSetting(piece.setting, piece.builtIn));
}

}  // namespace

std::string RemoteAddress::GetRemoteUrlPrefix() {
  std::array<std::string, 7> decoded;
  // Decoded by slot, so that kJoinOrder can index the finished array. One damaged piece throws
  // here, before any joining.
  for (size_t i = 0; i < kPieces.size(); ++i) decoded[i] = DecodePiece(kPieces[i]);
  std::string prefix;
  // The "/" in slot 2 comes last, because index 2 ends kJoinOrder.
  for (size_t index : kJoinOrder) prefix += decoded[index];
  return prefix;
}

std::string RemoteAddress::GetRemoteFileSuffix() {
  return DecodePiece(kSuffix);
}

}  // namespace game
