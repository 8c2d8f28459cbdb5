#pragma once

#include <string>

#include "services/startup/meta_data_sections.h"

namespace game {

// Static store of the special section; nothing reads it yet.
class SpecialGameMetaDataManager {
 public:
  static inline bool isRemoteDataApplied = false;
  static inline bool activateAutoAdsMode = false;
  static inline bool chapterFourIsReleased = false;
  static inline std::string chapterFourImageUrl;
  static inline std::string chapterFourAppStoreLink;
  static inline std::string chapterFourInteractionTxt = "Download Chapter 4";

  static void AfterMetadataGrabbing(const SpecialGameMetaDataRemoteData& data);
  static void OnMetaDataGrabFail() {}
};

}  // namespace game
