#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's number format, a setting. Numbers the game stores as text are
// written and read back in it, so a comma device writes "1,8".
class NumberFormat {
 public:
  static char DecimalSeparator();
  static void SetDecimalSeparator(char separator);

  static std::string FormatFloat(float value, int decimals);
  // Refuses anything but a whole finite number in the current format: "1.8"
  // is not a number on a comma device.
  static bool ParseFloat(std::string_view text, float& out);
};

}  // namespace engine
