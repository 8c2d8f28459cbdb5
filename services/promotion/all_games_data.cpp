/*
 * Turns the text of the more-games list into GameData values. Read checks the outer shape,
 * ReadGame each element and ReadField each value, so a wrong type at any level ends in a
 * GamesListError. A single bad game therefore fails the whole list, and the caller gets no partial
 * result.
 */
#include "services/promotion/all_games_data.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace game {
namespace {

using Json = nlohmann::json;

[[noreturn]] void WrongType(std::string_view key, std::string_view expected) {
  throw GamesListError("\"" + std::string(key) + "\" is not " + std::string(expected));
}

void ReadField(const Json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  if (!it->is_string()) WrongType(key, "a text");
  out = it->get<std::string>();
}

// Unlike the text overload, null is not skipped here: "gameState": null reaches the type check and
// throws.
void ReadField(const Json& object, const char* key, bool& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_boolean()) WrongType(key, "a boolean");
  out = it->get<bool>();
}

// An element has no key of its own, so the error names the list: {"allData": [5]} gives "allData"
// is not a list of games.
GameData ReadGame(const Json& object) {
  if (!object.is_object()) WrongType("allData", "a list of games");
  GameData game;
  ReadField(object, "gameIdentifier", game.gameIdentifier);
  ReadField(object, "gameState", game.gameState);
  ReadField(object, "textureFullName", game.textureFullName);
  ReadField(object, "advertisingImageLink", game.advertisingImageLink);
  ReadField(object, "destinationLink", game.destinationLink);
  return game;
}

}  // namespace

GameData::GameData(std::string gameIdentifier, bool gameState, std::string textureFullName,
                   std::string advertisingImageLink, std::string destinationLink)
    : gameIdentifier(std::move(gameIdentifier)),
      gameState(gameState),
      textureFullName(std::move(textureFullName)),
      advertisingImageLink(std::move(advertisingImageLink)),
      destinationLink(std::move(destinationLink)) {}

allGamesData::allGamesData(std::vector<GameData> allData) : allData(std::move(allData)) {}

allGamesData allGamesData::Read(std::string_view text) {
  // The false argument turns parse exceptions off; bad text comes back as a discarded value, so
  // callers need to catch GamesListError only.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw GamesListError("not JSON");
  if (!root.is_object()) throw GamesListError("not an object");
  allGamesData list;
  auto games = root.find("allData");
  if (games == root.end() || games->is_null()) return list;
  if (!games->is_array()) WrongType("allData", "a list of games");
  for (const Json& game : *games) list.allData.push_back(ReadGame(game));
  return list;
}

}  // namespace game
