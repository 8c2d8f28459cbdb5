#pragma once

#include <string>

namespace game {

// The enciphered settings of the ad mediation system (EncryptedStringDecoder),
// each overridable by its environment variable. Decode at use; never log.
class MediationAdsSettings {
 public:
  // GAME_MEDIATION_APP_KEY: the built-in app key.
  static std::string AppKey();
  // GAME_MEDIATION_INTERSTITIAL_UNIT, GAME_MEDIATION_REWARDED_UNIT, GAME_MEDIATION_BANNER_UNIT.
  static std::string InterstitialAdUnitId();
  static std::string RewardedAdUnitId();
  static std::string BannerAdUnitId();
};

}  // namespace game
