#include "services/promotion/promo_settings.h"

#include "services/common/setting.h"

namespace game {

// The built-in folder is on the development server (tools/remote-server).
std::string PromoSettings::MoreGamesBaseUrl() {
  return ReadSetting("GAME_MORE_GAMES_BASE_URL", "http://127.0.0.1:8765/MoreGames/");
}

std::string PromoSettings::OtherChapterLink() {
  return ReadSetting("GAME_OTHER_CHAPTER_LINK", "https://example.com/store/other-chapters");
}

}  // namespace game
