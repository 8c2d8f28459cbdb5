#pragma once

#include <memory>
#include <unordered_map>

#include "platform/media/texture.h"
#include "platform/render/gl.h"

namespace engine {

// GPU copies of sprite textures, made on first use and remade when the
// texture behind an address changed.
class SpriteTextures {
 public:
  SpriteTextures() = default;
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // 0 when the sprite has no usable texture.
  GLuint Get(const std::shared_ptr<const Texture>& texture);

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    GLuint id = 0;
  };
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
