#pragma once

#include <string>

namespace game {

// Addresses of the promotion services, each overridable by its environment variable.
class PromoSettings {
 public:
  // GAME_MORE_GAMES_BASE_URL: the folder of the more-games list, ending in "MoreGames/".
  static std::string MoreGamesBaseUrl();
  // GAME_OTHER_CHAPTER_LINK: the page that lists the game's other chapters.
  static std::string OtherChapterLink();
};

}  // namespace game
