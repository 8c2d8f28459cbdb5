/*
 * Polls for a connection, fetches the remote document, checks it and passes its sections to the
 * registered managers. StartCheckingForMetaData is both the entry and the point that delayed calls
 * return to; it schedules itself again or starts FetchMetaDataRoutine. A failed address, request
 * or document ends in ApplyRetryRule, which schedules another try or reports the failure. Three
 * flags and two counters carry the state between delayed calls: metaDataApplied ends the cycle,
 * and metaDataDownloaded is true only while a received document is being processed.
 */
#include "services/startup/events_system_manager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "services/common/pending_get.h"
#include "services/common/persistent_singletons.h"
#include "services/common/remote_address.h"
#include "services/common/set_up_singleton.h"
#include "services/startup/game_extras_meta_data_manager.h"
#include "services/startup/meta_data_receiver.h"
#include "services/startup/meta_data_settings.h"

namespace game {
namespace {

constexpr float kRetryDelay = 10;
constexpr float kOfflineCheckDelay = 5;
// The first check runs at once and the others follow 5 seconds apart, so the seventh comes after
// about 30 seconds offline.
constexpr int kOfflineChecksBeforeReport = 7;

// A manager that is not registered is skipped, so the others still get theirs.
template <class Receiver, class Call>
void CallManager(std::string_view manager, Call&& call) {
  // The receiver type alone selects the manager; the name only labels the log line and the guarded
  // call.
  Receiver* receiver = PersistentSingletons::Find<Receiver>();
  if (!receiver) {
    engine::Log::Warning("meta-data: " + std::string(manager) + " is not registered; skipped");
    return;
  }
  engine::Engine::Guard(manager, [&] { call(*receiver); });
}

bool Online() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void EventsSystemManager::Awake() {
  metaDataFileKey = MetaDataSettings::FileKey();
  try {
    // The suffix lookup can throw. The name then stays empty, which costs only the cache copy, as
    // WriteCacheCopy tests for it.
    localMetaDataFileName = MetaDataSettings::CachePrefix() + RemoteAddress::GetRemoteFileSuffix();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("meta-data: no cache file name: ") + e.what());
  }
  SetUpSingleton(*this, instance);
}

void EventsSystemManager::StartCheckingForMetaData() {
  if (!Online()) {
    ++offlineCheckCount;
    // Polling goes on after the report too, so a connection that comes up later still leads to a
    // fetch.
    Invoke(&EventsSystemManager::StartCheckingForMetaData, kOfflineCheckDelay);
    if (offlineCheckCount >= kOfflineChecksBeforeReport && !offlineFailureReported) {
      offlineFailureReported = true;
      ReportOfflineStart();
    }
    return;
  }
  if (metaDataApplied) return;
  // A received document is still waiting to be applied. Looking again later avoids a second fetch
  // beside it, and picks up the outcome either way.
  if (metaDataDownloaded) {
    Invoke(&EventsSystemManager::StartCheckingForMetaData, kRetryDelay);
    return;
  }
  offlineFailureReported = false;
  StartRoutine(FetchMetaDataRoutine());
}

engine::Routine EventsSystemManager::FetchMetaDataRoutine() {
  std::string url;
  try {
    url = RemoteAddress::GetRemoteUrlPrefix() + metaDataFileKey +
          RemoteAddress::GetRemoteFileSuffix();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("meta-data: no address: ") + e.what());
    ApplyRetryRule();
    co_return;
  }

  const PendingGet get(std::move(url));
  // The condition holds its own copy of the request handle; the one in the routine keeps the
  // response reachable after the wait.
  co_await engine::WaitUntil([get] { return get.Done(); });
  const engine::HttpResponse& response = get.Response();

  if (response.result != engine::HttpResult::Success) {
    engine::Log::Warning("meta-data: fetch failed: " + response.error);
    ApplyRetryRule();
    co_return;
  }
  // Set before the one-second wait, so that a check arriving during it reschedules itself instead
  // of fetching again.
  metaDataDownloaded = true;
  const std::string resultJsonString = response.Text();
  co_await engine::WaitSeconds(1);
  // A rejected document counts like a failed request and draws on the same retry count. The flag
  // is cleared first, or the next check would only reschedule itself.
  if (!ApplyDocument(resultJsonString)) {
    metaDataDownloaded = false;
    ApplyRetryRule();
  }
}

bool EventsSystemManager::ApplyDocument(const std::string& resultJsonString) {
  // The whole document is checked before any manager is handed anything, so a
  // bad one configures nobody.
  AllGameMetaData record;
  try {
    record = AllGameMetaData::Read(resultJsonString);
  } catch (const MetaDataError& e) {
    engine::Log::Warning(std::string("meta-data: unreadable document: ") + e.what());
    return false;
  }
  if (auto missing = record.MissingSection(); !missing.empty()) {
    engine::Log::Warning("meta-data: the document lacks \"" + std::string(missing) + "\"");
    return false;
  }
  // Stored only after both checks. DistributeMetaData relies on this, because it dereferences the
  // sections without testing them.
  _readAllGameMetaData = std::move(record);
  WriteCacheCopy();
  DistributeMetaData();
  metaDataApplied = true;
  metaDataDownloaded = false;
  return true;
}

// Nothing reads the copy back, so failing to write it costs the document nothing.
void EventsSystemManager::WriteCacheCopy() {
  const std::string text = _readAllGameMetaData.Write();
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  if (localMetaDataFileName.empty() ||
      !engine::DataFolder::WriteAllBytes(localMetaDataFileName, {bytes, text.size()})) {
    engine::Log::Warning("meta-data: the cache copy was not written");
  }
}

void EventsSystemManager::ApplyRetryRule() {
  // With the limit at 7, the first eight failures see counts 0 to 7 and each schedules another
  // try. The ninth sees 8, notifies the managers and schedules nothing more.
  if (fetchRetryCount > maxFetchRetries) {
    NotifyMetaDataFailure();
    return;
  }
  ++fetchRetryCount;
  Invoke(&EventsSystemManager::StartCheckingForMetaData, kRetryDelay);
}

void EventsSystemManager::DistributeMetaData() {
  const AllGameMetaData& data = _readAllGameMetaData;
  const AdsMetaData& ads = *data.gleyAdsMetaData;
  const AppOpenAdsMetaData& appOpen = *data.appOpenAdsMetaData;
  // This manager is called twice, first with the special values and then with the app-open
  // section. Both calls carry useBomBannerI7, which comes from the ads section.
  CallManager<AdbomMetaDataReceiver>("AdbomAdsManager", [&](auto& m) {
    m.SetSpecialAdbomRemoteData(ads.useBomBannerI7, ads.alienBomBannerWareArm,
                                appOpen.showGdprOptions);
  });
  CallManager<AdbomMetaDataReceiver>(
      "AdbomAdsManager", [&](auto& m) { m.AfterMetadataGrabbing(appOpen, ads.useBomBannerI7); });
  CallManager<MetaDataReceiver<SocialMediaMetaData>>(
      "SocialMediaManager", [&](auto& m) { m.AfterMetadataGrabbing(*data.socialMetaData); });
  CallManager<MetaDataReceiver<MoreGManagerMetaData>>(
      "MoreGManager", [&](auto& m) { m.AfterMetadataGrabbing(*data.moreGamesPromMetaData); });
  CallManager<ServersSyncMetaDataReceiver>("ServersSynchronizationManager", [&](auto& m) {
    m.AfterMetadataGrabbing(*data.internetMonitorMetaData);
  });
  CallManager<MetaDataReceiver<OneGamePromoMetaData>>(
      "OneGamePromoManager", [&](auto& m) { m.AfterMetadataGrabbing(*data.oneGamePromoMetaData); });
  CallManager<MetaDataReceiver<RatingManagerMetaData>>(
      "NewRatingManager", [&](auto& m) { m.AfterMetadataGrabbing(*data.ratingManagerMetaData); });
  CallManager<MetaDataReceiver<CrossPromoMetaData>>(
      "CrossPromoManager", [&](auto& m) { m.AfterMetadataGrabbing(*data.gleyCrossPromoMetaData); });
  CallManager<MetaDataReceiver<AdsMetaData>>("MediationStateManager",
                                             [&](auto& m) { m.AfterMetadataGrabbing(ads); });
  // MissingSection asks for the special section under this same flag, so the dereference inside
  // has a value.
  if (data.gameHasSpecialRemoteMetaData) {
    SpecialGameMetaDataManager::AfterMetadataGrabbing(*data.specialGameMetaData);
  }
}

void EventsSystemManager::NotifyMetaDataFailure() {
  CallManager<AdbomMetaDataReceiver>("AdbomAdsManager", [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<MetaDataReceiver<AdsMetaData>>("MediationStateManager",
                                             [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<MetaDataReceiver<SocialMediaMetaData>>("SocialMediaManager",
                                                     [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<MetaDataReceiver<MoreGManagerMetaData>>("MoreGManager",
                                                      [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<ServersSyncMetaDataReceiver>("ServersSynchronizationManager",
                                           [](auto& m) { m.OnMetaDataGrabFail(false); });
  CallManager<MetaDataReceiver<OneGamePromoMetaData>>("OneGamePromoManager",
                                                      [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<MetaDataReceiver<RatingManagerMetaData>>("NewRatingManager",
                                                       [](auto& m) { m.OnMetaDataGrabFail(); });
  CallManager<MetaDataReceiver<CrossPromoMetaData>>("CrossPromoManager",
                                                    [](auto& m) { m.OnMetaDataGrabFail(); });
  // The record is replaced only by an accepted document, so after failed fetches the flag still
  // has its default, true, and the special store is told as well.
  if (_readAllGameMetaData.gameHasSpecialRemoteMetaData) {
    SpecialGameMetaDataManager::OnMetaDataGrabFail();
  }
}

void EventsSystemManager::ReportOfflineStart() {
  // The true argument marks this as the offline case; NotifyMetaDataFailure passes false to the
  // same manager.
  CallManager<ServersSyncMetaDataReceiver>("ServersSynchronizationManager",
                                           [](auto& m) { m.OnMetaDataGrabFail(true); });
}

}  // namespace game
