/*
 * Builds the list anew on each call: a root object with its own canvas, one panel filling it, and
 * a heading, text rows and a close button parented to that panel. The caller's Ref carries the
 * state between calls: Show destroys what it points at, then stores the new root in it.
 */
#include "platform/sdk/game_services_sdk_screen.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr size_t kMaxLines = 8;
constexpr float kLineHeight = 0.07f;

template <class W>
W& AddWidget(Transform& parent, std::string name, Vector2 min, Vector2 max) {
  auto& widget = GameObject::Create(std::move(name), &parent).AddComponent<W>();
  widget.anchorMin = min;
  widget.anchorMax = max;
  return widget;
}

}  // namespace

void GameServicesScreen::Show(Ref<GameObject>& shown, const std::string& title,
                              const std::vector<std::string>& lines) {
  if (shown) Destroy(*shown);
  GameObject& root = GameObject::Create("Game Services Screen");
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  DontDestroyOnLoad(root);
  shown = &root;

  auto& panel = AddWidget<Panel>(root.transform(), "Game Services Panel", {0, 0}, {1, 1});
  panel.color = {0.08f, 0.09f, 0.12f, 1};
  Transform& at = panel.transform();
  auto& heading = AddWidget<Text>(at, "Game Services Title", {0.1f, 0.82f}, {0.9f, 0.95f});
  heading.text = title;
  heading.fontSize = 44;
  // Lines past the eighth are dropped. Row 8 (i = 7) runs from 0.78 - 0.49 = 0.29 down to 0.22,
  // still above the close button, whose top edge is at 0.15.
  const size_t count = std::min(lines.size(), kMaxLines);
  for (size_t i = 0; i < count; ++i) {
    const float top = 0.78f - static_cast<float>(i) * kLineHeight;
    auto& line = AddWidget<Text>(at, "Game Services Line " + std::to_string(i + 1),
                                 {0.15f, top - kLineHeight}, {0.85f, top});
    line.text = lines[i];
    line.alignment = TextAlign::Left;
  }
  auto& close = AddWidget<Button>(at, "Game Services Close Button", {0.4f, 0.05f}, {0.6f, 0.15f});
  close.label = "Close";
  close.color = {0.3f, 0.3f, 0.33f, 1};
  // The handler holds its own Ref to this root, not the caller's `shown`, which may be gone or
  // point at a newer screen by then.
  close.onClick.AddListener([screen = Ref<GameObject>(&root)] {
    if (screen) Destroy(*screen);
  });
}

}  // namespace engine
