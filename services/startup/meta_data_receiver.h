#pragma once

#include <string>

#include "services/startup/all_game_meta_data.h"

namespace game {

// What a service manager implements to take its section of the remote
// meta-data. The hub finds it among the registered persistent singletons
// (SetUpSingleton), so a manager joins the hand-out by existing. Exactly one
// of the two calls arrives once per run.
template <class Section>
class MetaDataReceiver {
 public:
  virtual ~MetaDataReceiver() = default;
  virtual void AfterMetadataGrabbing(const Section& section) = 0;
  // Fall back to cached or default values.
  virtual void OnMetaDataGrabFail() = 0;
};

// The first ad system takes parts of two sections in two calls.
class AdbomMetaDataReceiver {
 public:
  virtual ~AdbomMetaDataReceiver() = default;
  virtual void SetSpecialAdbomRemoteData(bool useBomBannerI7,
                                         const std::string& alienBomBannerWareArm,
                                         bool showGdprOptions) = 0;
  virtual void AfterMetadataGrabbing(const AppOpenAdsMetaData& appOpenAds, bool useBomBannerI7) = 0;
  virtual void OnMetaDataGrabFail() = 0;
};

// The connection monitor is also told when the device stays offline at start.
class ServersSyncMetaDataReceiver {
 public:
  virtual ~ServersSyncMetaDataReceiver() = default;
  virtual void AfterMetadataGrabbing(const ServersSyncMetaData& section) = 0;
  // useCachedValues: true when offline at start, false when the fetch failed.
  virtual void OnMetaDataGrabFail(bool useCachedValues) = 0;
};

}  // namespace game
