/*
 * Turns text into world-space quads, one per visible glyph, and draws the collected batch with the
 * UI font's atlas. Add lays a text out in font pixels around the object's origin, scales that to
 * metres and applies the object's matrix. Draw has to follow the Add calls of the frame, as it
 * only submits what they gathered.
 */
#include "platform/render/text_mesh_renderer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>

#include "platform/engine/transform.h"

namespace engine {
namespace {

// Calls `glyph(g)` per character of the line starting at `p`; returns the line's end.
template <class F>
const char* ForEachGlyph(const ImFont& font, const char* p, const char* end, F&& glyph) {
  while (p < end && *p != '\n') {
    unsigned int c = 0;
    p += ImTextCharFromUtf8(&c, p, end);
    if (const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(c))) glyph(*g);
  }
  return p;
}

}  // namespace

void TextMeshRenderer::Add(const TextMesh& text) {
  const ImFont* font = ImGui::GetFont();
  if (!font || text.text.empty()) return;
  const char* begin = text.text.data();
  const char* end = begin + text.text.size();
  int lines = 1;
  for (const char* p = begin; p < end; ++p) lines += *p == '\n';
  const float lineHeight = font->FontSize;
  // Font pixels to metres: a characterSize of 0.5 with a 20-pixel font gives 0.025.
  const float scale = text.characterSize / lineHeight;
  const Matrix4 model = text.transform().localToWorldMatrix();
  // Glyph coordinates run down; the object's Y runs up.
  float top = lines * lineHeight * 0.5f;
  // Two passes per line: the first measures it so that the second can start half its width left of
  // centre. The loop's ++line steps over the newline where the second pass stopped.
  for (const char* line = begin;; ++line) {
    float width = 0;
    ForEachGlyph(*font, line, end, [&](const ImFontGlyph& g) { width += g.AdvanceX; });
    float x = -width * 0.5f;
    line = ForEachGlyph(*font, line, end, [&](const ImFontGlyph& g) {
      auto at = [&](float gx, float gy) {
        return Vector3(model * Vector4((x + gx) * scale, (top - gy) * scale, 0, 1));
      };
      // Glyphs without a picture, such as the space, add no quad but still advance x.
      if (g.Visible) {
        const Vector3 corners[4] = {at(g.X0, g.Y1), at(g.X1, g.Y1), at(g.X1, g.Y0), at(g.X0, g.Y0)};
        batch_.Add(corners, {g.U0, g.V0, g.U1, g.V1}, text.color);
      }
      x += g.AdvanceX;
    });
    if (line == end) break;
    top -= lineHeight;
  }
}

void TextMeshRenderer::Draw(const FrameView& view) {
  const auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID));
  if (texture) batch_.Draw(view.viewProjection, texture);
}

}  // namespace engine
