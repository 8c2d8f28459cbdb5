#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels, rows top first, four bytes per pixel.
struct Texture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// A named image for UI widgets; textures are shared between sprites.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
};

}  // namespace engine
