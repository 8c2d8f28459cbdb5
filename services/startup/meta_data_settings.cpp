/*
 * Asks ReadSetting anew on each call, passing a built-in default.
 */
#include "services/startup/meta_data_settings.h"

#include "services/common/setting.h"

namespace game {

std::string MetaDataSettings::FileKey() {
  return ReadSetting("GAME_METADATA_FILE_KEY", "ZQtRrTdwaQ6BBMtVqLhrwtVjLEv");
}

std::string MetaDataSettings::CachePrefix() {
  return ReadSetting("GAME_METADATA_CACHE_PREFIX", "8WQpIEKsizCVaU8Ks");
}

std::string MetaDataSettings::ChapterFourPlaceholderUrl() {
  // Serves as default for both the image and the store link, so one override changes both.
  return ReadSetting("GAME_CHAPTER_FOUR_PLACEHOLDER_URL", "https://example.com/chapter-four");
}

}  // namespace game
