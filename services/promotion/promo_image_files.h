#pragma once

#include <optional>
#include <string_view>

#include "platform/media/texture.h"

namespace game {

// The promotion images kept in the data folder. Their names come from
// remote documents, so only plain file names are used; others are refused
// and logged.
class PromoImageFiles {
 public:
  // Not empty, not "." or "..", no folder separator.
  static bool IsPlainFileName(std::string_view name);
  static bool Exists(std::string_view name);
  static bool StoreAsPng(std::string_view name, const engine::Texture& image);
  static bool Delete(std::string_view name);
  // The stored file decoded; nothing when it is missing or no image.
  static std::optional<engine::Sprite> LoadSpriteFromFile(std::string_view name);
};

}  // namespace game
