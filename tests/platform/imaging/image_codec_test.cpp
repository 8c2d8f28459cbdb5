/*
 * Runs the image codec over PNG, JPEG and unusable input, comparing sizes and RGBA bytes. Pattern
 * supplies pixels for the PNG cases and Jpeg compresses a texture in memory. Refusals show as an
 * empty result: no texture from Decode, no bytes from EncodePng.
 */
#include "platform/imaging/image_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

// A JPEG to decode: the product writes PNG only, so the test makes its own.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {
namespace {

Texture Pattern(int width, int height) {
  Texture texture{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    // Wraps modulo 256, so pixel 7 gets 259 - 256 = 3. Neighbours differ, which makes a flipped or
    // shifted row show up in the comparison.
    const auto v = static_cast<uint8_t>(i * 37);
    texture.rgba.insert(texture.rgba.end(), {v, static_cast<uint8_t>(255 - v), 7,
                                             static_cast<uint8_t>(i % 2 ? 255 : 40)});
  }
  return texture;
}

std::vector<uint8_t> Jpeg(const Texture& texture) {
  std::vector<uint8_t> bytes;
  stbi_write_jpg_to_func(
      [](void* out, void* data, int size) {
        auto* from = static_cast<uint8_t*>(data);
        // The writer hands over its output in pieces, so each call appends to the vector passed as
        // context.
        static_cast<std::vector<uint8_t>*>(out)->insert(
            static_cast<std::vector<uint8_t>*>(out)->end(), from, from + size);
      },
      &bytes, texture.width, texture.height, 4, texture.rgba.data(), 95);
  return bytes;
}

TEST(ImageCodec, PngRoundTripKeepsSizeAndEveryPixelRowsTopFirst) {
  const Texture original = Pattern(5, 3);
  const std::vector<uint8_t> png = ImageCodec::EncodePng(original);
  ASSERT_GT(png.size(), 8u);
  // The second byte of the PNG signature is the letter P.
  EXPECT_EQ(png[1], 'P');
  auto decoded = ImageCodec::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  // PNG is lossless, so the bytes must match exactly, including the alternating alpha of 40 and
  // 255.
  EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageCodec, DecodesJpegIntoOpaqueRgba) {
  Texture grey{16, 8, std::vector<uint8_t>(16 * 8 * 4, 128)};
  auto decoded = ImageCodec::Decode(Jpeg(grey));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  ASSERT_EQ(decoded->rgba.size(), 16u * 8 * 4);
  // JPEG is lossy, so grey may drift by a few levels.
  EXPECT_NEAR(decoded->rgba[0], 128, 3);
  // JPEG carries no alpha: the source's 128 is lost and the decoder fills in 255.
  EXPECT_EQ(decoded->rgba[3], 255);
}

TEST(ImageCodec, RefusesWhatIsNoSupportedImage) {
  std::vector<uint8_t> png = ImageCodec::EncodePng(Pattern(4, 4));
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  // A BMP header: a real format, but not one the game takes from the network.
  std::vector<uint8_t> bmp = {'B', 'M'};
  bmp.resize(64, 0);
  std::vector<uint8_t> tooWide =
      ImageCodec::EncodePng(Texture{ImageCodec::kMaxDimension + 1, 1,
                                    std::vector<uint8_t>((ImageCodec::kMaxDimension + 1) * 4, 9)});
  // Proves that encoding worked, so the refusal below is about the width and not about empty
  // input.
  ASSERT_FALSE(tooWide.empty());
  for (const auto& bytes : {std::vector<uint8_t>{}, truncated, text, bmp, tooWide}) {
    EXPECT_FALSE(ImageCodec::Decode(bytes)) << bytes.size() << " bytes";
  }
}

TEST(ImageCodec, EncodesNothingWithoutPixels) {
  EXPECT_TRUE(ImageCodec::EncodePng(Texture{}).empty());
  // A 4 by 4 texture needs 4 * 4 * 4 = 64 bytes, and 10 do not cover it.
  EXPECT_TRUE(ImageCodec::EncodePng(Texture{4, 4, std::vector<uint8_t>(10, 0)}).empty());
}

}  // namespace
}  // namespace engine
