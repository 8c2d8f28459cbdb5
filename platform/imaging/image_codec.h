#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/media/texture.h"

namespace engine {

// Image files to and from textures. Decoding takes PNG and JPEG only and
// refuses images larger than kMaxDimension on a side: the bytes often come
// from the network.
class ImageCodec {
 public:
  static constexpr int kMaxDimension = 4096;

  // Nothing (logged) when the bytes are no image of a supported kind.
  static std::optional<Texture> Decode(std::span<const uint8_t> bytes);
  // Empty for a texture without pixels or with too few bytes.
  static std::vector<uint8_t> EncodePng(const Texture& texture);
};

}  // namespace engine
