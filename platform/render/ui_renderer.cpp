/*
 * Paints one frame of the game UI into an ImGui draw list. Draw walks the layout's items in order,
 * so a later item covers an earlier one, and chooses the drawing by the widget's dynamic type.
 * Constant lengths such as margins and corner radii are multiplied by the window height over the
 * reference height, while rectangles arrive from the layout ready to use. The held state comes
 * from the pointer, and the widgets themselves are just read.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/ui_draw.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

constexpr Color kTrack{0.2f, 0.2f, 0.22f, 0.9f};
constexpr Color kFill{0.75f, 0.1f, 0.1f, 1};
constexpr Color kHandle{0.92f, 0.92f, 0.92f, 1};

// Alpha passes through unchanged and the caps keep a factor above 1 in range; 0.7 turns a channel
// of 0.5 into 0.35.
Color Shade(Color c, float factor) {
  return {std::min(c.r * factor, 1.0f), std::min(c.g * factor, 1.0f), std::min(c.b * factor, 1.0f),
          c.a};
}

// Dark labels on light buttons, light labels on dark ones.
ImU32 LabelColor(const Color& background, float alpha) {
  // The weights add up to 1, so white gives 1. A background of 0.75, 0.1, 0.1 gives 0.295 and gets
  // a white label.
  const float luminance = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
  return ToImColor(luminance > 0.55f ? Color::Black() : Color::White(), alpha);
}

// Each edge moves inwards, so both sides lose twice `by`; a rectangle smaller than that would have
// its corners cross.
PixelRect Shrunk(const PixelRect& r, float by) {
  return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by};
}

}  // namespace

void UiRenderer::Draw(ImDrawList& list, const UiLayout& layout, const UiPointer& pointer) {
  const float scale = layout.height() / kUiReferenceHeight;
  for (const UiLayout::Item& item : layout.items()) {
    const PixelRect& r = item.rect;
    const Widget& w = *item.widget;
    if (auto* panel = dynamic_cast<const Panel*>(&w)) {
      if (panel->color.a > 0) list.AddRectFilled(Min(r), Max(r), ToImColor(panel->color));
    } else if (auto* image = dynamic_cast<const Image*>(&w)) {
      // The same fraction cuts the rectangle and the right texture coordinate, so the sprite is
      // cropped and not squeezed: 0.25 on a width of 200 shows the left quarter of the texture in
      // 50 pixels.
      const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
      const PixelRect shown{r.x0, r.y0, r.x0 + r.width() * fill, r.y1};
      // An id of zero means no texture; the plain rectangle then still shows colour and fill.
      if (const GLuint id = textures_.Get(image->sprite.texture)) {
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)), Min(shown),
                      Max(shown), ImVec2(0, 0), ImVec2(fill, 1), ToImColor(image->color));
      } else {
        list.AddRectFilled(Min(shown), Max(shown), ToImColor(image->color));
      }
    } else if (auto* text = dynamic_cast<const Text*>(&w)) {
      DrawTextIn(list, r, text->text, static_cast<float>(text->fontSize) * scale,
                 ToImColor(text->color), text->alignment);
    } else if (auto* button = dynamic_cast<const Button*>(&w)) {
      const float alpha = button->interactable ? 1.0f : 0.45f;
      const Color face = pointer.IsHeld(w) ? Shade(button->color, 0.7f) : button->color;
      list.AddRectFilled(Min(r), Max(r), ToImColor(face, alpha), 6 * scale);
      const float size = std::min(r.height() * 0.45f, 28 * scale);
      // The label colour is judged from the resting colour. Judged from the held one, a luminance
      // of 0.7 would drop to 0.49 and the label would flip to white during the press.
      DrawTextIn(list, Shrunk(r, 4 * scale), button->label, size, LabelColor(button->color, alpha),
                 TextAlign::Center);
    } else if (auto* slider = dynamic_cast<const Slider*>(&w)) {
      const float span = slider->maxValue - slider->minValue;
      // An empty range puts the handle at the left end instead of dividing by zero.
      const float t = span > 0 ? (slider->value() - slider->minValue) / span : 0;
      const float mid = (r.y0 + r.y1) * 0.5f, half = std::max(r.height() * 0.15f, 2.0f);
      const float x = r.x0 + r.width() * t;
      const float alpha = slider->interactable ? 1.0f : 0.45f;
      list.AddRectFilled(ImVec2(r.x0, mid - half), ImVec2(r.x1, mid + half),
                         ToImColor(kTrack, alpha), half);
      list.AddRectFilled(ImVec2(r.x0, mid - half), ImVec2(x, mid + half), ToImColor(kFill, alpha),
                         half);
      list.AddCircleFilled(ImVec2(x, mid), std::max(r.height() * 0.4f, 4.0f),
                           ToImColor(kHandle, alpha));
    } else if (auto* toggle = dynamic_cast<const Toggle*>(&w)) {
      const float alpha = toggle->interactable ? 1.0f : 0.45f;
      const float side = std::min(r.height(), r.width());
      // The box is a square at the left edge, centred vertically: in a 30 by 50 rectangle it is 30
      // wide and starts 10 down.
      const PixelRect box{r.x0, r.y0 + (r.height() - side) * 0.5f, r.x0 + side,
                          r.y0 + (r.height() + side) * 0.5f};
      list.AddRectFilled(Min(box), Max(box), ToImColor(kTrack, alpha), 4 * scale);
      if (toggle->isOn()) {
        list.AddRectFilled(Min(Shrunk(box, side * 0.22f)), Max(Shrunk(box, side * 0.22f)),
                           ToImColor(kFill, alpha), 2 * scale);
      }
      const PixelRect label{box.x1 + 8 * scale, r.y0, r.x1, r.y1};
      DrawTextIn(list, label, toggle->label, std::min(r.height() * 0.6f, 24 * scale),
                 ToImColor(Color::White(), alpha), TextAlign::Left);
    }
  }
}

}  // namespace engine
