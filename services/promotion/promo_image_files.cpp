/*
 * Checks the file name first in each storage operation, then passes it on to the data folder and
 * the image codec. A refused name therefore never reaches storage: the caller gets false or an
 * empty optional, the same result as a failed read or write, and the log line tells the refusal
 * apart.
 */
#include "services/promotion/promo_image_files.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/imaging/image_codec.h"
#include "platform/storage/data_folder.h"

namespace game {
namespace {

bool CheckedName(std::string_view name) {
  if (PromoImageFiles::IsPlainFileName(name)) return true;
  engine::Log::Warning("promotion: refused image file name '" + std::string(name) + "'");
  return false;
}

}  // namespace

bool PromoImageFiles::IsPlainFileName(std::string_view name) {
  // A NUL is refused too, since code that takes C strings would stop there and read "a.png\0b" as
  // "a.png".
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool PromoImageFiles::Exists(std::string_view name) {
  return CheckedName(name) && engine::DataFolder::Exists(name);
}

bool PromoImageFiles::StoreAsPng(std::string_view name, const engine::Texture& image) {
  if (!CheckedName(name)) return false;
  const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(image);
  // An empty encoding counts as failure and is not written, so a file already stored under the
  // name is left alone.
  return !png.empty() && engine::DataFolder::WriteAllBytes(name, png);
}

bool PromoImageFiles::Delete(std::string_view name) {
  return CheckedName(name) && engine::DataFolder::Delete(name);
}

std::optional<engine::Sprite> PromoImageFiles::LoadSpriteFromFile(std::string_view name) {
  std::vector<uint8_t> bytes;
  if (!CheckedName(name) || !engine::DataFolder::ReadAllBytes(name, bytes)) return std::nullopt;
  auto texture = engine::ImageCodec::Decode(bytes);
  if (!texture) return std::nullopt;
  return engine::Sprite{std::string(name),
                        std::make_shared<const engine::Texture>(std::move(*texture))};
}

}  // namespace game
