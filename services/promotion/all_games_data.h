#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One game of the more-games list.
struct GameData {
  std::string gameIdentifier;
  bool gameState = false;  // promoted now
  std::string textureFullName;
  std::string advertisingImageLink;
  std::string destinationLink;

  GameData() = default;
  GameData(std::string gameIdentifier, bool gameState, std::string textureFullName,
           std::string advertisingImageLink, std::string destinationLink);
  friend bool operator==(const GameData&, const GameData&) = default;
};

// The more-games list document: {"allData": [GameData...]}, keys by field
// name; a missing key leaves its field empty or false, unknown keys are
// ignored, strings given as null read as empty.
struct allGamesData {
  std::vector<GameData> allData;

  allGamesData() = default;
  explicit allGamesData(std::vector<GameData> allData);

  // Throws GamesListError for text that is not such a document.
  static allGamesData Read(std::string_view text);
};

class GamesListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
