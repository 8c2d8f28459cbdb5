#include "scenes/main_menu.h"

#include <string>

#include "gameplay/levels/scene_indices.h"
#include "gameplay/menu/main_menu_manager.h"
#include "gameplay/player/settings_panel_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_parts.h"
#include "services/startup/after_consents_systems_initializers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using ui::Rect;

constexpr const char* kTitle = "HOUSE OF CRIES";

// Level buttons three to a row, level 1 top left.
Rect LevelButtonRect(int i) {
  const float x = 0.08f + static_cast<float>(i % 3) * 0.29f;
  const float y = i < 3 ? 0.45f : 0.12f;
  return {{x, y}, {x + 0.26f, y + 0.27f}};
}

void Bind(engine::Button& button, MainMenuManager& menu, void (MainMenuManager::*handler)()) {
  button.onClick.AddListener(
      [menu = Ref<MainMenuManager>(&menu), handler] { ((*menu).*handler)(); });
}

GameObject& BuildMainPanel(Transform& canvas, MainMenuManager& menu, GameObject& settings) {
  GameObject& panel = ui::MakePanel(canvas, "Main Panel", ui::kFull);
  Transform& at = panel.transform();
  ui::MakeText(at, "Title", {{0.1f, 0.68f}, {0.9f, 0.9f}}, kTitle, 64).color = ui::palette::kTitle;
  Bind(ui::MakeButton(at, "Play Button", {{0.36f, 0.44f}, {0.64f, 0.58f}}, "Play"), menu,
       &MainMenuManager::OnPlayBtnClicked);
  auto& settingsButton =
      ui::MakeButton(at, "Settings Button", {{0.36f, 0.26f}, {0.64f, 0.40f}}, "Settings");
  Bind(settingsButton, menu, &MainMenuManager::OnSettingsBtnClicked);
  settingsButton.onClick.AddListener(
      [shown = Ref<GameObject>(&settings)] { shown->SetActive(true); });
  Bind(ui::MakeButton(at, "Debug Rewarded Ad Button", {{0.76f, 0.03f}, {0.98f, 0.11f}},
                      "Debug: rewarded ad", ui::palette::kQuietButton),
       menu, &MainMenuManager::DebugRewardedAdBtnClick);
  return panel;
}

GameObject& BuildLevelSelection(Transform& canvas, MainMenuManager& menu) {
  GameObject& panel = ui::MakePanel(canvas, "Level Selection Panel", ui::kFull);
  Transform& at = panel.transform();
  ui::MakeText(at, "Level Selection Title", {{0.1f, 0.80f}, {0.9f, 0.95f}}, "Choose a level", 44);
  for (int i = 0; i < kLevelCount; ++i) {
    const int level = i + 1;
    const std::string name = "Level " + std::to_string(level);
    auto& button = ui::MakeButton(at, name + " Button", LevelButtonRect(i), name);
    // The lock mark must stay the button's first child.
    ui::MakeText(button.transform(), "Lock", {{0.0f, 0.04f}, {1.0f, 0.30f}}, "LOCKED", 20).color = {
        1.0f, 0.75f, 0.3f, 1};
    button.onClick.AddListener(
        [menu = Ref<MainMenuManager>(&menu), level] { menu->OnSceneLoadBtnClicked(level); });
    menu.scenesButtons.emplace_back(&button);
  }
  return panel;
}

GameObject& BuildCaptionPanel(Transform& canvas, const char* name, const char* caption) {
  GameObject& panel = ui::MakePanel(canvas, name, ui::kFull);
  ui::MakeText(panel.transform(), "Title", {{0.1f, 0.55f}, {0.9f, 0.8f}}, kTitle, 64).color =
      ui::palette::kTitle;
  ui::MakeText(panel.transform(), "Caption", {{0.1f, 0.3f}, {0.9f, 0.45f}}, caption, 32);
  return panel;
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  auto& menu = scene.CreateGameObject("Main Menu Manager").AddComponent<MainMenuManager>();
  scene.CreateGameObject("After Consents Systems Initializers")
      .AddComponent<AfterConsentsSystemsInitializers>();

  GameObject& canvas = ui::MakeCanvas(scene, "Main Menu Canvas");
  Transform& at = canvas.transform();
  ui::MakePanel(at, "Backdrop", ui::kFull, ui::palette::kBackdrop);
  // Above the menu's panels.
  GameObject& settings =
      BuildSettingsPanel(ui::MakeCanvas(scene, "Settings Canvas", 1).transform()).gameObject();

  // In the order of MainMenuManager::PanelIndex.
  menu.menuPanels = {
      &BuildMainPanel(at, menu, settings),
      &BuildLevelSelection(at, menu),
      &BuildCaptionPanel(at, "Loading Panel", "Loading..."),
      &BuildCaptionPanel(at, "Start-up Panel", "Starting..."),
  };
}

}  // namespace game
