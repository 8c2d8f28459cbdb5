/*
 * Builds a dialog as a tree of UI objects: a canvas, a dimming panel over the whole screen, a
 * window in the middle and a row of buttons inside it. Positions are anchor fractions of the
 * parent, so the layout follows the screen size. The button listeners share one flag and a
 * reference to the root, through which a press closes the whole tree.
 */
#include "platform/sdk/rating_popup_panel.h"

#include <memory>
#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr int kAboveTheGame = 100;
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kWindow{0.95f, 0.95f, 0.96f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kButton{0.16f, 0.42f, 0.85f, 1};

// Creates a child object with the widget on it and sets only its anchors; the caller fills in the
// rest through the returned reference.
template <class W>
W& Place(Transform& parent, std::string name, Vector2 min, Vector2 max) {
  auto& widget = GameObject::Create(std::move(name), &parent).AddComponent<W>();
  widget.anchorMin = min;
  widget.anchorMax = max;
  return widget;
}

}  // namespace

Ref<GameObject> ShowRatingPopupPanel(RatingPopupPanelContent content) {
  GameObject& root = GameObject::Create(content.name);
  root.AddComponent<Canvas>().sortingOrder = kAboveTheGame;
  DontDestroyOnLoad(root);
  Place<Panel>(root.transform(), "Dim", {0, 0}, {1, 1}).color = kDim;
  auto& window = Place<Panel>(root.transform(), "Window", {0.25f, 0.3f}, {0.75f, 0.7f});
  window.color = kWindow;
  Transform& at = window.transform();
  auto& title = Place<Text>(at, "Title", {0.05f, 0.72f}, {0.95f, 0.95f});
  title.text = std::move(content.title);
  title.color = kInk;
  title.fontSize = 30;
  auto& message = Place<Text>(at, "Message", {0.05f, 0.38f}, {0.95f, 0.72f});
  message.text = std::move(content.message);
  message.color = kInk;
  message.fontSize = 22;

  // Each listener holds the same flag through the pointer, so a press on one button silences the
  // others as well.
  auto closed = std::make_shared<bool>(false);
  // Two buttons get 0.45 each and, with a 0.02 margin per side, span 0.07 to 0.48 and 0.52 to
  // 0.93. An empty list counts as one to keep the divisor above zero.
  const float width =
      0.9f / static_cast<float>(content.buttons.empty() ? 1 : content.buttons.size());
  for (size_t i = 0; i < content.buttons.size(); ++i) {
    RatingPopupPanelButton& entry = content.buttons[i];
    const float x = 0.05f + width * static_cast<float>(i);
    auto& button =
        Place<Button>(at, std::move(entry.name), {x + 0.02f, 0.06f}, {x + width - 0.02f, 0.3f});
    button.label = std::move(entry.label);
    button.color = kButton;
    button.onClick.AddListener(
        [closed, dialog = Ref<GameObject>(&root), action = std::move(entry.action)] {
          if (*closed) return;
          *closed = true;
          if (dialog) Destroy(*dialog);
          if (action) action();
        });
  }
  return &root;
}

}  // namespace engine
