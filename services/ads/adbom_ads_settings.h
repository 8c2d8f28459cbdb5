#pragma once

#include <string>

namespace game {

// Settings of the first ad system, each overridable by its environment variable.
class AdbomAdsSettings {
 public:
  // GAME_ADBOM_APP_OPEN_AD_UNIT_ID: the enciphered built-in app-open ad unit.
  static std::string AppOpenAdUnitId();
};

}  // namespace game
