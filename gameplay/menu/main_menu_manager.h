#pragma once

#include <vector>

#include "gameplay/levels/level_manager_base.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
}

namespace game {

// The main menu of one visit of its scene: a start-up panel for 15 s (with
// the first ad system's app-open ad under its main-menu frequency), then the
// main panel; the level buttons unlocked from the stored progress; the chosen
// level loaded behind a loading panel.
class MainMenuManager : public engine::Behaviour {
 public:
  enum PanelIndex {
    kMainPanel = 0,
    kLevelSelectionPanel = 1,
    kLoadingPanel = 2,
    kStartUpPanel = 3
  };

  static inline engine::Ref<MainMenuManager> instance;
  static constexpr const char* levelProgressPrefKey = LevelManagerBase::levelProgressPrefKey;

  std::vector<engine::Ref<engine::GameObject>> menuPanels;  // by PanelIndex
  // In level order; each button's first child is its lock mark.
  std::vector<engine::Ref<engine::Button>> scenesButtons;
  int unlockedLevels = 0;
  bool menuFlowStarted = false;

  // At most once per menu: by the start-up initialiser on the run's first
  // visit, by the menu itself on later ones.
  void StartMainMenuFlow();
  void OnPlayBtnClicked();
  void OnSceneLoadBtnClicked(int index);  // the level number
  // Only the interstitial request: the scene opens the settings panel.
  void OnSettingsBtnClicked();
  void DebugRewardedAdBtnClick();

  void Awake() override;
  void Start() override;

 private:
  void ShowMenuPanel(int index);
  void RefreshLevelButtons();
  engine::Routine MainMenuFlowRoutine(float delay);
  engine::Routine LoadSceneRoutine(int index);
  void OnDebugRewardedAdResult(bool rewarded);
};

}  // namespace game
