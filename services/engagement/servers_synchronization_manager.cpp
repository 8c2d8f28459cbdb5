/*
 * Watches reachability in one long-running routine and pauses the game behind a message while the
 * device is offline. Start applies the state cached by an earlier run, and the remote answer or
 * its failure sets it anew. These paths set monitoringEnabled and the base threshold first, then
 * call ApplySystemState, which starts or stops the routine. The count of messages shown is kept in
 * PlayerPrefs, which carries its effect into later runs.
 */
#include "services/engagement/servers_synchronization_manager.h"

#include <algorithm>
#include <climits>

#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/player_prefs.h"
#include "services/common/set_up_singleton.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr float kCheckInterval = 10;
constexpr float kOfflineCheckInterval = 0.5f;
constexpr float kFailedFetchThreshold = 70;
constexpr float kOfflineStartThreshold = 50;
constexpr float kSwitchedOffThreshold = 1200;
constexpr const char* kEvent = "Internet_Monitor";

bool Reachable() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void SetCanvasShown(const engine::Ref<engine::GameObject>& canvas, bool shown) {
  if (canvas) canvas->SetActive(shown);
}

}  // namespace

void ServersSynchronizationManager::Awake() {
  // Done before SetUpSingleton, so a duplicate's message is hidden too.
  SetCanvasShown(_serversMsgUICanvasObj, false);
  SetUpSingleton(*this, instance);
}

void ServersSynchronizationManager::Start() {
  if (!PlayerPrefs::HasKey(kMinPlaytimePrefKey) || !PlayerPrefs::HasKey(kStatePrefKey) ||
      PlayerPrefs::GetInt(kStatePrefKey) != 1) {
    return;
  }
  monitoringEnabled = true;
  SetThresholds(PlayerPrefs::GetFloat(kMinPlaytimePrefKey));
  ApplySystemState();
}

void ServersSynchronizationManager::AfterMetadataGrabbing(const ServersSyncMetaData& section) {
  monitoringEnabled = section.InternetMonitoringSystemIsON;
  SetThresholds(section.MinimumPlaytimeToStartMonitoring);
  PlayerPrefs::SetInt(kStatePrefKey, monitoringEnabled ? 1 : 0);
  // Not written when switched off, because ApplySystemState deletes this key in that case.
  if (monitoringEnabled) PlayerPrefs::SetFloat(kMinPlaytimePrefKey, baseMinPlaytime);
  ApplySystemState();
}

void ServersSynchronizationManager::OnMetaDataGrabFail(bool useCachedValue) {
  monitoringEnabled = true;
  float value = kFailedFetchThreshold;
  if (useCachedValue) value = PlayerPrefs::GetFloat(kMinPlaytimePrefKey, kOfflineStartThreshold);
  SetThresholds(value);
  ApplySystemState();
}

void ServersSynchronizationManager::SetThresholds(float seconds) {
  minPlaytimeBeforePopUp = seconds;
  baseMinPlaytime = seconds;
}

void ServersSynchronizationManager::ApplySystemState() {
  if (monitoringEnabled) {
    RecomputeThreshold();
    StartMonitoring();
    return;
  }
  StopRoutine(monitorRoutine);
  monitorRoutine = {};
  // A message left up would keep the game paused with nothing to lift it.
  HideOfflinePopUp();
  PlayerPrefs::DeleteKey(kMinPlaytimePrefKey);
  PlayerPrefs::DeleteKey(kShownCountPrefKey);
  SetThresholds(kSwitchedOffThreshold);
}

// Divides the base, not the current threshold, so repeated calls do not compound. With a base of
// 60 and 3 divisions, one message gives 60 / 2 = 30, two give 20, and three or more stay at 15. At
// INT_MAX the divisor stays 1, since shown + 1 would overflow.
void ServersSynchronizationManager::RecomputeThreshold() {
  const int shown = PlayerPrefs::GetInt(kShownCountPrefKey);
  if (shown == 0) return;
  int divisor = 1;
  if (shown > 0 && shown < INT_MAX) divisor = std::min(shown + 1, maxThresholdDivisions + 1);
  minPlaytimeBeforePopUp = baseMinPlaytime / static_cast<float>(divisor);
}

void ServersSynchronizationManager::StartMonitoring() {
  // Start and a later remote answer can both get here; a second routine would watch and show
  // messages alongside the first.
  if (monitorRoutine.IsRunning()) return;
  monitorRoutine = StartRoutine(MonitorRoutine());
}

engine::Routine ServersSynchronizationManager::MonitorRoutine() {
  for (;;) {
    for (;;) {
      internetReachable = Reachable();
      if (!internetReachable && monitoringEnabled &&
          engine::Time::realtimeSinceStartup > minPlaytimeBeforePopUp) {
        break;
      }
      // The threshold is tested only once per wait, so the message can come up to about 10 seconds
      // after it has passed.
      co_await engine::WaitSecondsRealtime(kCheckInterval);
    }
    // Read after each wait, so a device back online is let go within one interval.
    while (!internetReachable && monitoringEnabled) {
      ShowOfflinePopUp();
      co_await engine::WaitSecondsRealtime(kOfflineCheckInterval);
      internetReachable = Reachable();
    }
    if (!popUpHidden) {
      HideOfflinePopUp();
      engine::AnalyticsSdk::CustomEvent(kEvent, "Player_Activated_Internet");
    }
    co_await engine::WaitSecondsRealtime(kCheckInterval);
  }
}

void ServersSynchronizationManager::ShowOfflinePopUp() {
  // The routine calls this every half second while offline; returning here keeps one outage to one
  // count and one event.
  if (!popUpHidden) return;
  popUpHidden = false;
  engine::Time::timeScale = 0;
  SetCanvasShown(_serversMsgUICanvasObj, true);
  if (PlayerPrefs::HasKey(kShownCountPrefKey)) {
    PlayerPrefs::SetInt(kShownCountPrefKey, PlayerPrefs::GetInt(kShownCountPrefKey) + 1);
    RecomputeThreshold();
  } else {
    // The first message leaves this run's threshold unchanged; the next run reads the 1 and halves
    // its base.
    PlayerPrefs::SetInt(kShownCountPrefKey, 1);
  }
  engine::AnalyticsSdk::CustomEvent(kEvent, "Pop_Up_Shown");
}

void ServersSynchronizationManager::HideOfflinePopUp() {
  // Also protects the time scale: switching monitoring off with no message up must not resume a
  // game that something else has paused.
  if (popUpHidden) return;
  SetCanvasShown(_serversMsgUICanvasObj, false);
  engine::Time::timeScale = 1;
  popUpHidden = true;
}

}  // namespace game
