/*
 * Adds a string and its look to a widget's rectangle, as plain data without behaviour.
 */
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
 public:
  std::string text;
  Color color;
  int fontSize = 24;
  TextAlign alignment = TextAlign::Center;
};

}  // namespace engine
