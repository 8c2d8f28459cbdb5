#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels of the frame being drawn, rows top first, four bytes per pixel.
struct FramePixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Reads the back buffer before it is shown.
void ReadFrame(int width, int height, FramePixels& out);
bool WritePng(const std::string& path, const FramePixels& pixels);

}  // namespace engine
