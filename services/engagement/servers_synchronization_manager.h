#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "services/startup/meta_data_receiver.h"

namespace game {

// The connection monitor: once the run has lasted longer than a threshold, a
// device found offline gets a full-screen message that pauses the game until
// reachability returns. Remote data switches it and sets the base threshold;
// every message shown makes the threshold of later runs shorter. It counts
// real time, so it goes on while the game is paused. Persistent
// (SetUpSingleton).
class ServersSynchronizationManager : public engine::Behaviour, public ServersSyncMetaDataReceiver {
 public:
  static constexpr const char* kStatePrefKey = "LastRemotelySScState";
  static constexpr const char* kMinPlaytimePrefKey = "LastRemotelyGrabbedSScVal";
  static constexpr const char* kShownCountPrefKey = "ServersSyncShownCountPOP";

  static inline engine::Ref<ServersSynchronizationManager> instance;

  engine::Ref<engine::GameObject> _serversMsgUICanvasObj;
  bool monitoringEnabled = false;
  float minPlaytimeBeforePopUp = 50;  // real seconds since start
  float baseMinPlaytime = 0;
  int maxThresholdDivisions = 3;
  bool internetReachable = false;
  bool popUpHidden = true;
  engine::RoutineHandle monitorRoutine;

  void Awake() override;
  void Start() override;
  void AfterMetadataGrabbing(const ServersSyncMetaData& section) override;
  void OnMetaDataGrabFail(bool useCachedValue) override;

 private:
  void ApplySystemState();
  void RecomputeThreshold();
  void StartMonitoring();
  engine::Routine MonitorRoutine();
  void ShowOfflinePopUp();
  void HideOfflinePopUp();
  void SetThresholds(float seconds);
};

}  // namespace game
