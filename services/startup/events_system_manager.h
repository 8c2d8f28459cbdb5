#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "services/startup/all_game_meta_data.h"

namespace game {

// The meta-data hub: fetches the remote document once per run, keeps a copy
// in the data folder and hands each section to its manager, or tells every
// manager that the fetch failed. Persistent (SetUpSingleton).
class EventsSystemManager : public engine::Behaviour {
 public:
  static inline engine::Ref<EventsSystemManager> instance;

  AllGameMetaData _readAllGameMetaData;
  std::string metaDataFileKey;
  std::string localMetaDataFileName;
  int maxFetchRetries = 7;
  int fetchRetryCount = 0;
  int offlineCheckCount = 0;
  bool offlineFailureReported = false;
  bool metaDataApplied = false;
  bool metaDataDownloaded = false;

  void Awake() override;
  // Called once at start-up; afterwards only by itself, by name.
  void StartCheckingForMetaData();

 private:
  engine::Routine FetchMetaDataRoutine();
  bool ApplyDocument(const std::string& resultJsonString);
  void WriteCacheCopy();
  void ApplyRetryRule();
  void DistributeMetaData();
  void NotifyMetaDataFailure();
  void ReportOfflineStart();
};

}  // namespace game
