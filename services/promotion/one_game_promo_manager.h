#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "services/startup/meta_data_receiver.h"
#include "services/startup/meta_data_sections.h"

namespace game {

// The promotion of one other game: takes its switch, icon address, store
// link and title from the remote data and stores the icon in the data
// folder as a PNG, retrying every 15 s. Persistent (SetUpSingleton).
class OneGamePromoManager : public engine::Behaviour,
                            public MetaDataReceiver<OneGamePromoMetaData> {
 public:
  static inline engine::Ref<OneGamePromoManager> instance;

  static constexpr float kRetryDelay = 15;

  bool _promoteChapterTwoIsON = false;
  std::string _remoteIconLink;
  std::string _targetAppStoreLink;
  std::string _promoTitleText;
  bool hasGrabbedTexture = false;
  std::string promotedGameTextureName = "OneGamePromIcon";

  bool PromoteChapterTwoIsON() const { return _promoteChapterTwoIsON; }
  const std::string& TargetAppStoreLink() const { return _targetAppStoreLink; }
  const std::string& PromoTitleText() const { return _promoTitleText; }
  bool HasGrabbedTexture() const { return hasGrabbedTexture; }
  const std::string& PromotedGameTextureName() const { return promotedGameTextureName; }

  void Awake() override;
  void AfterMetadataGrabbing(const OneGamePromoMetaData& section) override;
  void OnMetaDataGrabFail() override;

 private:
  void TryDownloadPromoIcon();
  engine::Routine DownloadImageRoutine();
  void ApplySystemState();
};

}  // namespace game
