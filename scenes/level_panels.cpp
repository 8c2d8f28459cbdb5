/*
 * Builds the text overlays of a level on a canvas: the objectives panel, full-screen cards and
 * bottom captions. Rectangles are fractions of the parent, so the layout follows the screen size.
 * Each builder returns the panel object, and switching that object on or off shows or hides
 * everything in it.
 */
#include "scenes/level_panels.h"

#include "platform/media/animator.h"
#include "platform/ui/text.h"
#include "scenes/ui_parts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

// Rows from the top of the panel: header g sits on row g and its lines on the
// rows below it, where later headers are still hidden.
constexpr int kRows = 10;
// A tenth of the panel's height. The float numerator matters, as 1 / kRows in integers would be 0.
constexpr float kRow = 1.0f / kRows;

// The animator is added to hidden entries as well, so an entry can be highlighted as soon as it is
// shown.
engine::Text& Entry(Transform& parent, const std::string& name, ui::Rect rect,
                    const std::string& text, int fontSize, bool shown) {
  engine::Text& entry = ui::MakeText(parent, name, rect, text, fontSize, engine::TextAlign::Left);
  entry.gameObject().AddComponent<engine::Animator>();
  entry.gameObject().SetActive(shown);
  return entry;
}

}  // namespace

// `groups` is emptied first, so index g in it is always objectives[g], even when the vector is
// reused.
GameObject& BuildObjectivesPanel(Transform& canvas, const std::vector<ObjectiveGroup>& objectives,
                                 std::vector<engine::Ref<engine::Text>>& groups) {
  GameObject& panel = ui::MakePanel(canvas, "Instructions Panel", {{0.01f, 0.40f}, {0.36f, 0.98f}},
                                    ui::palette::kWindow);
  groups.clear();
  for (size_t g = 0; g < objectives.size(); ++g) {
    const ObjectiveGroup& group = objectives[g];
    const float top = 1.0f - static_cast<float>(g) * kRow;
    engine::Text& header =
        Entry(panel.transform(), "Group " + std::to_string(g), {{0.03f, top - kRow}, {0.98f, top}},
              group.header, 22, group.headerShown);
    for (size_t l = 0; l < group.lines.size(); ++l) {
      const float line = static_cast<float>(l);
      // The size check comes first because linesShown may be shorter than lines, and indexing past
      // its end is undefined.
      const bool shown = l < group.linesShown.size() && group.linesShown[l];
      Entry(header.transform(), "Line " + std::to_string(l), {{0.06f, -1 - line}, {1.0f, -line}},
            group.lines[l], 18, shown);
    }
    groups.emplace_back(&header);
  }
  // Hides only the panel; the entries keep their own states, so showing it later reveals just
  // those marked as shown.
  panel.SetActive(false);
  return panel;
}

// The backdrop fills the whole canvas, so a shown card covers what lies behind it as far as the
// backdrop's colour is opaque.
GameObject& BuildCard(Transform& canvas, const char* name, const std::string& title,
                      const std::string& caption, bool shown) {
  GameObject& card = ui::MakePanel(canvas, name, ui::kFull, ui::palette::kBackdrop);
  ui::MakeText(card.transform(), "Title", {{0.1f, 0.55f}, {0.9f, 0.8f}}, title, 56).color =
      ui::palette::kTitle;
  ui::MakeText(card.transform(), "Caption", {{0.1f, 0.2f}, {0.9f, 0.5f}}, caption, 26);
  card.SetActive(shown);
  return card;
}

GameObject& BuildCaption(Transform& canvas, const char* name, const std::string& text) {
  GameObject& caption =
      ui::MakePanel(canvas, name, {{0.15f, 0.03f}, {0.85f, 0.15f}}, ui::palette::kWindow);
  ui::MakeText(caption.transform(), "Text", ui::kFull, text, 20);
  caption.SetActive(false);
  return caption;
}

}  // namespace game
