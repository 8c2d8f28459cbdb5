#include "services/ads/mediation_ads_settings.h"

#include "services/common/setting.h"

namespace game {

// Built-in values of a development account; a deployment sets its own.
std::string MediationAdsSettings::AppKey() {
  return ReadSetting("GAME_MEDIATION_APP_KEY", "nKh9Qxe1fxcdTf3BqFfzcA==");
}

std::string MediationAdsSettings::InterstitialAdUnitId() {
  return ReadSetting("GAME_MEDIATION_INTERSTITIAL_UNIT",
                     "zh44T+63UlvAmzURkOPk6Po9Qc0wVPM/RlW5ETEnZ7I=");
}

std::string MediationAdsSettings::RewardedAdUnitId() {
  return ReadSetting("GAME_MEDIATION_REWARDED_UNIT",
                     "r1ascu1la32dNHgMog3sH6tOyo7bGzsaqSEt2ydbAq8=");
}

std::string MediationAdsSettings::BannerAdUnitId() {
  return ReadSetting("GAME_MEDIATION_BANNER_UNIT", "hRk/0lzRpV2S2L8XEUnAD8PP71KCCl8VXeLhpJHSR6I=");
}

}  // namespace game
