#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/startup/meta_data_sections.h"

namespace game {

// The remote meta-data document; a section the document lacks stays empty.
struct AllGameMetaData {
  std::optional<SocialMediaMetaData> socialMetaData;
  std::optional<MoreGManagerMetaData> moreGamesPromMetaData;
  std::optional<ServersSyncMetaData> internetMonitorMetaData;
  std::optional<OneGamePromoMetaData> oneGamePromoMetaData;
  std::optional<RatingManagerMetaData> ratingManagerMetaData;
  std::optional<CrossPromoMetaData> gleyCrossPromoMetaData;
  std::optional<AdsMetaData> gleyAdsMetaData;
  std::optional<AppOpenAdsMetaData> appOpenAdsMetaData;
  bool gameHasSpecialRemoteMetaData = true;
  std::optional<SpecialGameMetaDataRemoteData> specialGameMetaData;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("socialMetaData", s.socialMetaData);
    v("moreGamesPromMetaData", s.moreGamesPromMetaData);
    v("internetMonitorMetaData", s.internetMonitorMetaData);
    v("oneGamePromoMetaData", s.oneGamePromoMetaData);
    v("ratingManagerMetaData", s.ratingManagerMetaData);
    v("gleyCrossPromoMetaData", s.gleyCrossPromoMetaData);
    v("gleyAdsMetaData", s.gleyAdsMetaData);
    v("appOpenAdsMetaData", s.appOpenAdsMetaData);
    v("gameHasSpecialRemoteMetaData", s.gameHasSpecialRemoteMetaData);
    v("specialGameMetaData", s.specialGameMetaData);
  }

  // Reads a document by field name: a missing key keeps its default, unknown
  // keys are ignored. Throws MetaDataError for text that is not JSON, a
  // document that is not an object (null included) and a value of the wrong
  // type.
  static AllGameMetaData Read(std::string_view text);
  // The key of the first section that the hand-out needs and the document
  // lacks; empty when the record is complete.
  std::string_view MissingSection() const;
  // Indented JSON with the same keys.
  std::string Write() const;
};

class MetaDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
