/*
 * Reads the back buffer into memory as upright, opaque RGBA and writes such a buffer out as a PNG,
 * with the caller's FramePixels as the only link between the two steps.
 */
#include "platform/render/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/render/gl.h"

namespace engine {

void ReadFrame(int width, int height, FramePixels& out) {
  out.width = width;
  out.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  out.rgba.resize(row * static_cast<size_t>(height));
  // An alignment of 8 would pad a 3-pixel row from 12 to 16 bytes and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // The picture is opaque whatever the blending left in the alpha channel.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  // OpenGL reads bottom row first.
  for (int y = 0; y < height / 2; ++y) {
    // Row y trades places with its mirror; of 5 rows, 0 and 4 swap, 1 and 3 swap, and row 2 stays.
    std::swap_ranges(out.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  }
}

bool WritePng(const std::string& path, const FramePixels& pixels) {
  // An empty frame fails here before the encoder is called.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      !stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                      pixels.width * 4)) {
    Log::Error("could not write the screenshot " + path);
    return false;
  }
  Log::Info("screenshot written to " + path);
  return true;
}

}  // namespace engine
