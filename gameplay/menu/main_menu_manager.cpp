/*
 * Takes the player from the start-up panel through the main and level selection panels to a loaded
 * level. The flow starts either from Start, when the services are already initialised, or by an
 * outside call to StartMainMenuFlow, and a shared flag lets only the first one through. Ads are
 * requested through hooks that may be unset, so the menu also works without them.
 */
#include "gameplay/menu/main_menu_manager.h"

#include <algorithm>
#include <string>

#include "gameplay/interaction/service_requests.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

namespace game {
namespace {

constexpr float kStartUpSeconds = 15.0f;
constexpr float kLoadingSeconds = 5.0f;

// The first ad system's main-menu frequency rule; every visit lowers the
// counter, also one without an ad to show.
void ApplyAppOpenRule(const AppOpenAdHooks& ads) {
  // With a frequency of 3 and a counter of 3, two visits lower it to 2 and 1, and the third
  // reaches 0, shows the ad and sets it back to 3. If no ad is available then, the counter keeps
  // falling and the next visit with one shows it.
  ads.setImpCounter(ads.impCounter() - 1);
  if (!ads.isAvailable() || ads.impCounter() > 0) return;
  ads.setImpCounter(ads.frequency());
  // A frequency of 0 leaves the counter used up at every visit, so the start-up flag alone limits
  // the ad to one showing.
  if (ads.frequency() != 0 || !ads.shownAtStartUp()) {
    ads.setShownAtStartUp(true);
    ads.show();
  }
}

}  // namespace

void MainMenuManager::Awake() {
  if (!instance) instance = this;
  ShowMenuPanel(kStartUpPanel);
  // Without stored progress, level 1 is written as the unlocked level before the value is read.
  if (!engine::PlayerPrefs::HasKey(levelProgressPrefKey)) {
    engine::PlayerPrefs::SetInt(levelProgressPrefKey, 1);
  }
  unlockedLevels = engine::PlayerPrefs::GetInt(levelProgressPrefKey);
}

void MainMenuManager::Start() {
  // If the hook is unset or answers no, the start-up panel stays until StartMainMenuFlow is called
  // from outside.
  const auto* initialized = ServiceRequests::systemsHaveBeenInitialized.Get();
  if (initialized && (*initialized)() && !menuFlowStarted) StartMainMenuFlow();
}

void MainMenuManager::StartMainMenuFlow() {
  if (menuFlowStarted) return;
  menuFlowStarted = true;
  StartRoutine(MainMenuFlowRoutine(kStartUpSeconds));
}

engine::Routine MainMenuManager::MainMenuFlowRoutine(float delay) {
  // With a delay of 15 s the ad rule runs at 14.5 s, still behind the start-up panel, and the main
  // panel follows at 15 s.
  co_await engine::WaitSeconds(delay - 0.5f);
  if (const AppOpenAdHooks* ads = ServiceRequests::mainMenuAppOpenAd.Get()) ApplyAppOpenRule(*ads);
  co_await engine::WaitSeconds(0.5f);
  ShowMenuPanel(kMainPanel);
}

// Shows one panel and hides the others; an index outside the list hides them all.
void MainMenuManager::ShowMenuPanel(int index) {
  for (size_t i = 0; i < menuPanels.size(); ++i) {
    menuPanels[i]->SetActive(static_cast<int>(i) == index);
  }
}

void MainMenuManager::OnPlayBtnClicked() {
  ServiceRequests::showInterstitialsAds.Send();
  RefreshLevelButtons();
  ShowMenuPanel(kLevelSelectionPanel);
}

void MainMenuManager::RefreshLevelButtons() {
  // The game stores 1 to 6, but an out-of-range value must not index past the
  // buttons, and level 1 is always playable.
  const int count = static_cast<int>(scenesButtons.size());
  // With six buttons, a stored 3 unlocks indices 0 to 2, a stored 0 gives 1 and a stored 9 gives
  // 6. An empty list gives 0, and the loop does not run.
  const int unlocked = std::min(std::max(unlockedLevels, 1), count);
  for (int i = 0; i < count; ++i) {
    engine::Button& button = *scenesButtons[i];
    const bool locked = i >= unlocked;
    button.interactable = !locked;
    if (button.transform().childCount() > 0) {
      button.transform().GetChild(0).gameObject().SetActive(locked);
    }
  }
}

void MainMenuManager::OnSceneLoadBtnClicked(int index) {
  ServiceRequests::showInterstitialsAds.Send();
  StartRoutine(LoadSceneRoutine(index));
}

engine::Routine MainMenuManager::LoadSceneRoutine(int index) {
  ShowMenuPanel(kLoadingPanel);
  co_await engine::WaitSeconds(kLoadingSeconds);
  engine::SceneManager::LoadScene(index + 1);  // level N is at build index N + 1
}

void MainMenuManager::OnSettingsBtnClicked() {
  ServiceRequests::showInterstitialsAds.Send();
}

void MainMenuManager::DebugRewardedAdBtnClick() {
  const auto* show = ServiceRequests::showRewardedVideoForAReward.Get();
  if (!show) return;
  // The answer may come after the menu is gone.
  (*show)([self = engine::Ref<MainMenuManager>(this)](bool rewarded) {
    if (self) self->OnDebugRewardedAdResult(rewarded);
  });
}

// Only logs the answer; no reward is given here.
void MainMenuManager::OnDebugRewardedAdResult(bool rewarded) {
  engine::Log::Debug(std::string("################## DEBUUUU REWARDED COMPLETED, RewardPlayer: ") +
                     (rewarded ? "True" : "False"));
}

}  // namespace game
