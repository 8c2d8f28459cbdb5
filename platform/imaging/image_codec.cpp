/*
 * Converts between compressed image bytes in memory and RGBA textures through the stb libraries,
 * with file access compiled out. Both directions check their input first, and report failure by a
 * log warning and an empty result.
 */
#include "platform/imaging/image_codec.h"

#include <climits>
#include <string>

#include "platform/engine/log.h"

// The one translation unit with the codec implementations; static, so they
// cannot clash with a shared build of the same library.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

// Keeps the limit stb enforces equal to the one the header promises; changing just one stops the
// build.
static_assert(STBI_MAX_DIMENSIONS == ImageCodec::kMaxDimension);

std::optional<Texture> ImageCodec::Decode(std::span<const uint8_t> bytes) {
  // stb takes the length as an int, so a larger size would be cut by the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    Log::Warning("image: no image data");
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb expand every image to RGBA; channels receives the file's own count and
  // is not used.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (!pixels) {
    Log::Warning(std::string("image: cannot decode: ") + stbi_failure_reason());
    return std::nullopt;
  }
  Texture texture;
  texture.width = width;
  texture.height = height;
  texture.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  // The pixels belong to stb and were copied above, so they are released here.
  stbi_image_free(pixels);
  return texture;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Texture& texture) {
  std::vector<uint8_t> png;
  if (texture.width <= 0 || texture.height <= 0 ||
      texture.rgba.size() < static_cast<size_t>(texture.width) * texture.height * 4) {
    Log::Warning("image: nothing to encode");
    return png;
  }
  // stb may call this several times, so each piece is added at the end.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* from = static_cast<const uint8_t*>(data);
    out->insert(out->end(), from, from + size);
  };
  if (!stbi_write_png_to_func(append, &png, texture.width, texture.height, 4, texture.rgba.data(),
                              texture.width * 4)) {
    Log::Warning("image: PNG encoding failed");
    // Drops any bytes written before the failure, so callers never get a partial PNG.
    png.clear();
  }
  return png;
}

}  // namespace engine
