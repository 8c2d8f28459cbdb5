/*
 * Copies the special section into static members, replacing their defaults.
 */
#include "services/startup/game_extras_meta_data_manager.h"

namespace game {

void SpecialGameMetaDataManager::AfterMetadataGrabbing(const SpecialGameMetaDataRemoteData& data) {
  isRemoteDataApplied = true;
  activateAutoAdsMode = data.activateAutoAdsMode;
  chapterFourIsReleased = data.chapterFourIsReleased;
  chapterFourImageUrl = data.chapterFourImageUrl;
  chapterFourAppStoreLink = data.chapterFourAppStoreLink;
  // If the document omits this key, the section's own default, "Play Chapter 4", arrives here.
  chapterFourInteractionTxt = data.chapterFourInteractionTxt;
}

}  // namespace game
