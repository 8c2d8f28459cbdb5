#pragma once

#include <string>

namespace game {

// Settings of the remote meta-data, each overridable by its environment variable.
class MetaDataSettings {
 public:
  // GAME_METADATA_FILE_KEY: the document token between address prefix and suffix.
  static std::string FileKey();
  // GAME_METADATA_CACHE_PREFIX: the cache file's name before the suffix.
  static std::string CachePrefix();
  // GAME_CHAPTER_FOUR_PLACEHOLDER_URL: default page of the chapter-four links.
  static std::string ChapterFourPlaceholderUrl();
};

}  // namespace game
