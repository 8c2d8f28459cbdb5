/*
 * Takes the settings of a single promoted game from the remote data and brings its icon to disk
 * for the widget. TryDownloadPromoIcon waits for a connection and starts DownloadImageRoutine,
 * which on failure comes back through ApplySystemState. Readers poll the switch and
 * hasGrabbedTexture.
 */
#include "services/promotion/one_game_promo_manager.h"

#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/imaging/image_codec.h"
#include "services/common/pending_get.h"
#include "services/common/set_up_singleton.h"
#include "services/promotion/promo_image_files.h"

namespace game {

void OneGamePromoManager::Awake() {
  SetUpSingleton(*this, instance);
}

void OneGamePromoManager::AfterMetadataGrabbing(const OneGamePromoMetaData& section) {
  _promoteChapterTwoIsON = section.PromoOneGameIsON;
  _remoteIconLink = section.PromoIconLink;
  _targetAppStoreLink = section.TargetAppStoreLink;
  _promoTitleText = section.PromoTitleText;
  if (_promoteChapterTwoIsON) TryDownloadPromoIcon();
}

void OneGamePromoManager::OnMetaDataGrabFail() {
  _promoteChapterTwoIsON = false;
  hasGrabbedTexture = false;
  _remoteIconLink.clear();
  _targetAppStoreLink.clear();
  _promoTitleText.clear();
}

void OneGamePromoManager::TryDownloadPromoIcon() {
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
    StartRoutine(DownloadImageRoutine());
  } else {
    Invoke(&OneGamePromoManager::TryDownloadPromoIcon, kRetryDelay);
  }
}

engine::Routine OneGamePromoManager::DownloadImageRoutine() {
  PendingGet get(_remoteIconLink);
  co_await engine::WaitUntil([get] { return get.Done(); });
  // A failed transfer and an undecodable body both leave this empty, so one retry path serves them
  // and a failed store.
  auto icon = get.Succeeded() ? engine::ImageCodec::Decode(get.Response().body) : std::nullopt;
  // A stored icon that the widget cannot show is as good as none: try again.
  if (!icon || !PromoImageFiles::StoreAsPng(promotedGameTextureName, *icon)) {
    engine::Log::Warning("one-game promotion: icon not stored: " +
                         (get.Succeeded() ? std::string("no image") : get.Response().error));
    // The retry goes through ApplySystemState, which looks at the switch again, so a promotion
    // turned off in the meantime is not downloaded again.
    Invoke(&OneGamePromoManager::ApplySystemState, kRetryDelay);
    co_return;
  }
  // Set only after the icon is stored, because the widget loads the file as soon as it sees this
  // flag.
  hasGrabbedTexture = true;
  _promoteChapterTwoIsON = true;
}

void OneGamePromoManager::ApplySystemState() {
  if (_promoteChapterTwoIsON) TryDownloadPromoIcon();
}

}  // namespace game
