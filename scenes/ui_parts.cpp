/*
 * Creates UI objects from a parent, a name and a normalised rectangle, then fills in the look and
 * text of the widget. Apart from MakeCanvas, which makes a root in the scene, the functions go
 * through MakeWidget, which creates the child object, adds the component and sets its anchors.
 * Callers get references, so a result must not be used after its object is destroyed.
 */
#include "scenes/ui_parts.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"

namespace game::ui {
namespace {

// W must be a component with anchorMin and anchorMax. A rectangle from (0.25, 0.4) to (0.75, 0.6)
// spans the middle half of the parent's width and a fifth of its height.
template <class W>
W& MakeWidget(engine::Transform& parent, std::string name, Rect rect) {
  auto& widget = engine::GameObject::Create(std::move(name), &parent).AddComponent<W>();
  widget.anchorMin = rect.min;
  widget.anchorMax = rect.max;
  return widget;
}

}  // namespace

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject& go = scene.CreateGameObject(std::move(name));
  go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return go;
}

engine::GameObject& MakePanel(engine::Transform& parent, std::string name, Rect rect,
                              engine::Color color) {
  auto& panel = MakeWidget<engine::Panel>(parent, std::move(name), rect);
  panel.color = color;
  return panel.gameObject();
}

engine::Text& MakeText(engine::Transform& parent, std::string name, Rect rect, std::string text,
                       int fontSize, engine::TextAlign alignment) {
  auto& widget = MakeWidget<engine::Text>(parent, std::move(name), rect);
  widget.text = std::move(text);
  widget.fontSize = fontSize;
  widget.alignment = alignment;
  return widget;
}

engine::Button& MakeButton(engine::Transform& parent, std::string name, Rect rect,
                           std::string label, engine::Color color) {
  auto& button = MakeWidget<engine::Button>(parent, std::move(name), rect);
  button.label = std::move(label);
  button.color = color;
  return button;
}

engine::Button& MakeImageButton(engine::Transform& parent, std::string name, Rect rect,
                                engine::Color color, std::string label) {
  auto& image = MakeWidget<engine::Image>(parent, std::move(name), rect);
  image.color = color;
  // The button is a second component on the image's object, so it does not pass through
  // MakeWidget; its anchors are set here to keep its area equal to the image's.
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.anchorMin = rect.min;
  button.anchorMax = rect.max;
  button.color = color;
  button.label = std::move(label);
  return button;
}

engine::Slider& MakeSlider(engine::Transform& parent, std::string name, Rect rect, float minValue,
                           float maxValue, bool wholeNumbers) {
  auto& slider = MakeWidget<engine::Slider>(parent, std::move(name), rect);
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.wholeNumbers = wholeNumbers;
  return slider;
}

}  // namespace game::ui
