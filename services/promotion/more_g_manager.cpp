/*
 * Fetches the more-games list, sorts its games into promoted and not promoted, and downloads an
 * image for each promoted one. The remote section starts the chain; being offline or a failed list
 * download leads back to FetchMoreGamesList after a delay. Each image has its own routine, and
 * CheckAllImagesDownloaded polls their shared count until hasGrabbedData can be set.
 */
#include "services/promotion/more_g_manager.h"

#include <utility>

#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/imaging/image_codec.h"
#include "services/common/pending_get.h"
#include "services/common/set_up_singleton.h"
#include "services/promotion/promo_image_files.h"
#include "services/promotion/promo_settings.h"

namespace game {
namespace {

bool Online() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void MoreGManager::Awake() {
  SetUpSingleton(*this, instance);
}

void MoreGManager::AfterMetadataGrabbing(const MoreGManagerMetaData& section) {
  // Must be set before the fetch, which builds the list's address from it.
  moreGamesJsonFileName = section.MoreGJsonFileName;
  _isCrossPromotionON = section.PromoteMoreGIsON;
  if (_isCrossPromotionON) FetchMoreGamesList();
}

void MoreGManager::OnMetaDataGrabFail() {
  _isCrossPromotionON = false;
}

std::string MoreGManager::GetMoreGamesBaseUrl() const {
  return PromoSettings::MoreGamesBaseUrl();
}

void MoreGManager::FetchMoreGamesList() {
  if (Online()) {
    StartRoutine(DownloadMoreGamesList());
  } else {
    Invoke(&MoreGManager::FetchMoreGamesList, kRetryDelay);
  }
}

engine::Routine MoreGManager::DownloadMoreGamesList() {
  PendingGet get(GetMoreGamesBaseUrl() + moreGamesJsonFileName);
  co_await engine::WaitUntil([get] { return get.Done(); });
  if (!get.Succeeded()) {
    engine::Log::Warning("more games: list download failed: " + get.Response().error);
    // This run has added no games yet, so starting over cannot list one twice.
    Invoke(&MoreGManager::FetchMoreGamesList, kRetryDelay);
    co_return;
  }
  try {
    allGames = allGamesData::Read(get.Response().Text());
  } catch (const GamesListError& e) {
    // A list that arrives but cannot be read is not requested again, unlike a failed transfer.
    engine::Log::Warning(std::string("more games: unreadable list: ") + e.what());
    co_return;
  }
  for (const GameData& game : allGames->allData) {
    if (!game.gameState) {
      if (PromoImageFiles::Exists(game.textureFullName)) {
        PromoImageFiles::Delete(game.textureFullName);
      }
    } else if (!PromoImageFiles::IsPlainFileName(game.textureFullName)) {
      // Its image could be neither stored nor shown; the others still are.
      engine::Log::Warning("more games: '" + game.gameIdentifier +
                           "' is left out: its image name is not a plain file name");
    } else {
      promotableGames.push_back(game);
      StartRoutine(DownloadImageRoutine(game));
    }
  }
  // Planned after the loop, so promotableGames is complete when the counts are first compared.
  Invoke(&MoreGManager::CheckAllImagesDownloaded, kFirstCheckDelay);
}

// The game is taken by value because the routine outlives the call: the copy lives in the
// coroutine frame across the wait.
engine::Routine MoreGManager::DownloadImageRoutine(GameData game) {
  PendingGet get(game.advertisingImageLink);
  co_await engine::WaitUntil([get] { return get.Done(); });
  if (!get.Succeeded()) {
    engine::Log::Warning("more games: image of '" + game.gameIdentifier +
                         "' not downloaded: " + get.Response().error);
    co_return;
  }
  auto image = engine::ImageCodec::Decode(get.Response().body);
  if (!image) {
    engine::Log::Warning("more games: image of '" + game.gameIdentifier + "' is no image");
    co_return;
  }
  // A stored image is kept as it is.
  if (!PromoImageFiles::Exists(game.textureFullName)) {
    PromoImageFiles::StoreAsPng(game.textureFullName, *image);
  }
  // Also reached when the file already existed; otherwise a second launch would fall short of the
  // promotable count.
  downloadedImages.push_back(1);
}

void MoreGManager::CheckAllImagesDownloaded() {
  // Every promoted game must be counted: with 3 promotable games, 2 entries are not enough. An
  // empty list does not become ready either.
  if (allGames && !allGames->allData.empty() && downloadedImages.size() == promotableGames.size()) {
    hasGrabbedData = true;
  }
  // The first check and 200 repeats 0.25 s apart span about 50 s.
  if (!hasGrabbedData && imageCheckCount < maxImageChecks) {
    ++imageCheckCount;
    Invoke(&MoreGManager::CheckAllImagesDownloaded, kCheckDelay);
  }
}

}  // namespace game
