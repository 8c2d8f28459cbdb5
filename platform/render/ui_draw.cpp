/*
 * Draws wrapped, aligned text into pixel rectangles and converts colours and rectangles to ImGui's
 * types. DrawTextIn walks the text twice with the same line breaker, first to count lines for
 * vertical centring and then to draw them, so both passes must get the same font, size and wrap
 * width.
 */
#include "platform/render/ui_draw.h"

#include <cfloat>
#include <cstring>

namespace engine {
namespace {

// Calls `line(begin, end)` for each wrapped line; returns the line count.
template <class F>
int ForEachLine(const ImFont& font, float size, float wrapWidth, const char* text, const char* end,
                F&& line) {
  int count = 0;
  const float scale = size / font.FontSize;
  while (text < end) {
    const char* stop = font.CalcWordWrapPositionA(scale, text, end, wrapWidth);
    // Moving on by at least one byte also keeps the loop from running forever.
    if (stop == text) ++stop;  // a glyph wider than the box still shows
    const char* lineEnd = stop;
    // A newline ahead of the wrap point ends the line early.
    const char* newline = static_cast<const char*>(memchr(text, '\n', stop - text));
    if (newline) lineEnd = stop = newline;
    line(text, lineEnd);
    ++count;
    text = stop;
    // Blanks at the break are dropped, but at most one newline, so "a\n\nb" keeps its empty middle
    // line and counts as three.
    while (text < end && (*text == ' ' || *text == '\n')) {
      const bool hard = *text == '\n';
      ++text;
      if (hard) break;
    }
  }
  return count;
}

}  // namespace

ImU32 ToImColor(const Color& c, float alphaFactor) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alphaFactor));
}

ImVec2 Min(const PixelRect& r) {
  return {r.x0, r.y0};
}
ImVec2 Max(const PixelRect& r) {
  return {r.x1, r.y1};
}

void DrawTextIn(ImDrawList& list, const PixelRect& rect, std::string_view text, float size,
                ImU32 color, TextAlign align) {
  const ImFont* font = ImGui::GetFont();
  if (!font || text.empty() || size <= 0) return;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // A rectangle without width turns wrapping off instead of breaking after each glyph.
  const float wrap = rect.width() > 0 ? rect.width() : FLT_MAX;
  const int lines = ForEachLine(*font, size, wrap, begin, end, [](const char*, const char*) {});
  // Two lines of size 15 in a box 76 high start 23 below its top; a block taller than the box
  // sticks out equally above and below.
  float y = rect.y0 + (rect.height() - static_cast<float>(lines) * size) * 0.5f;
  ForEachLine(*font, size, wrap, begin, end, [&](const char* from, const char* to) {
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0, from, to).x;
    float x = rect.x0;
    if (align == TextAlign::Center) x += (rect.width() - width) * 0.5f;
    if (align == TextAlign::Right) x += rect.width() - width;
    list.AddText(font, size, ImVec2(x, y), color, from, to);
    y += size;
  });
}

}  // namespace engine
