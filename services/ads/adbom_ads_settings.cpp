/*
 * Supplies the app-open ad unit still enciphered; LoadAppOpenAd decodes it before each request.
 */
#include "services/ads/adbom_ads_settings.h"

#include "services/common/setting.h"

namespace game {

std::string AdbomAdsSettings::AppOpenAdUnitId() {
  return ReadSetting("GAME_ADBOM_APP_OPEN_AD_UNIT_ID",
                     "EkgK56EMW3fLLARJZlyt4gg9gaf9WyyAFY83cbyhSVk9R5c2Xiaho1X/KtiKNwN+");
}

}  // namespace game
