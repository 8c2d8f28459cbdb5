#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/ui/text.h"

namespace engine {
class Button;
class Panel;
class Slider;
}  // namespace engine

// Widgets as the scene builders place them; rectangles are normalised within
// the parent widget, origin bottom-left.
namespace game::ui {

struct Rect {
  engine::Vector2 min{0, 0}, max{1, 1};
};

inline constexpr Rect kFull{};

namespace palette {
inline constexpr engine::Color kBackdrop{0.05f, 0.04f, 0.06f, 1};
inline constexpr engine::Color kWindow{0.10f, 0.10f, 0.12f, 0.95f};
inline constexpr engine::Color kButton{0.55f, 0.08f, 0.08f, 1};
inline constexpr engine::Color kQuietButton{0.30f, 0.30f, 0.33f, 1};
inline constexpr engine::Color kTitle{0.85f, 0.10f, 0.10f, 1};
}  // namespace palette

// A root object with a Canvas.
engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
// A panel object; alpha 0 makes a plain container.
engine::GameObject& MakePanel(engine::Transform& parent, std::string name, Rect rect,
                              engine::Color color = engine::Color::Clear());
engine::Text& MakeText(engine::Transform& parent, std::string name, Rect rect, std::string text,
                       int fontSize = 24, engine::TextAlign alignment = engine::TextAlign::Center);
engine::Button& MakeButton(engine::Transform& parent, std::string name, Rect rect,
                           std::string label, engine::Color color = palette::kButton);
// A button drawn by an image of the same rectangle on its object; the
// image comes first, so the label draws over it.
engine::Button& MakeImageButton(engine::Transform& parent, std::string name, Rect rect,
                                engine::Color color, std::string label = "");
engine::Slider& MakeSlider(engine::Transform& parent, std::string name, Rect rect, float minValue,
                           float maxValue, bool wholeNumbers = false);

}  // namespace game::ui
