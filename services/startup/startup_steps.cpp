/*
 * Starts the main menu flow, then the meta-data check, then analytics; a missing manager is logged
 * and the later steps still run.
 */
#include "services/startup/startup_steps.h"

#include <string>

#include "gameplay/menu/main_menu_manager.h"
#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/player_prefs.h"
#include "services/startup/events_system_manager.h"

namespace game {

void StartupSteps::RunOnce(bool& initialized) {
  if (initialized) return;
  // Set before Run, so a nested call with the same flag returns at once.
  initialized = true;
  Run();
}

void StartupSteps::Run() {
  if (MainMenuManager::instance) {
    MainMenuManager::instance->StartMainMenuFlow();
  } else {
    engine::Log::Warning("start-up: no main menu flow to start");
  }
  if (EventsSystemManager::instance) {
    EventsSystemManager::instance->StartCheckingForMetaData();
  } else {
    engine::Log::Warning("start-up: EventsSystemManager is not registered");
  }
  engine::AnalyticsSdk::Initialize();
  // Only the key's presence counts, so the event is sent once for as long as the stored
  // preferences last.
  if (!engine::PlayerPrefs::HasKey(PREF_UNIQUE_USER)) {
    engine::PlayerPrefs::SetInt(PREF_UNIQUE_USER, 1);
    engine::AnalyticsSdk::CustomEvent("AppIdentifier",
                                      "Key=" + engine::Application::Identifier() + ";");
  }
}

}  // namespace game
