#pragma once

#include <string_view>

namespace game {

// The player's two settings, stored as text in the device's number format.
struct CharacterSettings {
  static constexpr std::string_view speedPrefKey = "Char_speedo";
  static constexpr std::string_view rotationSensitivityPrefKey = "Char_Rot_Sens";
  static constexpr int speedDecimals = 2;        // "0.00"
  static constexpr int sensitivityDecimals = 0;  // "0"

  // The stored number, or `fallback` when the key is missing or does not parse.
  static float Read(std::string_view key, float fallback);
};

}  // namespace game
