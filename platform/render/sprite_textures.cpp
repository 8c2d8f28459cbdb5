/*
 * Uploads a sprite's pixels to OpenGL once and returns the same texture name until a different
 * texture turns up at that address; the destructor deletes the names, so the context must still be
 * current then.
 */
#include "platform/render/sprite_textures.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

GLuint SpriteTextures::Get(const std::shared_ptr<const Texture>& texture) {
  // With fewer bytes than this the upload would read past the pixel data.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<size_t>(texture->width) * texture->height * 4) {
    return 0;
  }
  Entry& entry = entries_[texture.get()];
  // A new texture can reuse a freed one's address. The old weak pointer has then expired and no
  // longer matches, so the pixels are uploaded again under the same name.
  if (entry.id && entry.source.lock() == texture) return entry.id;
  if (!entry.id) glGenTextures(1, &entry.id);
  entry.source = texture;
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width, texture->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return entry.id;
}

}  // namespace engine
