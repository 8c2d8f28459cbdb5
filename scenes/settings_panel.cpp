/*
 * Builds the settings window with two slider rows and a close button, then hands the sliders and
 * their value texts to the manager component on the same panel. The caller supplies the canvas and
 * so decides what the window covers.
 */
#include "scenes/settings_panel.h"

#include "gameplay/player/settings_panel_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "scenes/ui_parts.h"

namespace game {
namespace {

// The speed reaches no further than the level timings allow.
constexpr float kMinSpeed = 0.8f, kMaxSpeed = 2.5f;
constexpr float kMinSensitivity = 60.0f, kMaxSensitivity = 300.0f;

// One row: label, slider, value text; returns the slider and its value text.
struct SliderRow {
  // Plain pointers into the panel's objects; the row owns neither.
  engine::Slider* slider;
  engine::Text* value;
};

// The name prefixes the three objects of the row, while the label is what the player reads. The
// value text is created empty, since no setting is read here.
SliderRow MakeRow(engine::Transform& panel, const char* name, const char* label, float y,
                  float minValue, float maxValue, bool wholeNumbers) {
  const std::string prefix = name;
  ui::MakeText(panel, prefix + " Label", {{0.05f, y}, {0.35f, y + 0.14f}}, label, 26,
               engine::TextAlign::Left);
  auto& slider = ui::MakeSlider(panel, prefix + " Slider", {{0.37f, y}, {0.80f, y + 0.14f}},
                                minValue, maxValue, wholeNumbers);
  auto& value = ui::MakeText(panel, prefix + " Value", {{0.82f, y}, {0.97f, y + 0.14f}}, "", 26);
  return {&slider, &value};
}

}  // namespace

SettingsPanelManager& BuildSettingsPanel(engine::Transform& canvas) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "Settings Panel", {{0.2f, 0.2f}, {0.8f, 0.8f}}, ui::palette::kWindow);
  engine::Transform& at = panel.transform();
  ui::MakeText(at, "Settings Title", {{0.1f, 0.80f}, {0.9f, 0.95f}}, "Settings", 40);
  const SliderRow speed = MakeRow(at, "Speed", "Move speed", 0.55f, kMinSpeed, kMaxSpeed, false);
  const SliderRow look =
      MakeRow(at, "Sensitivity", "Look sensitivity", 0.32f, kMinSensitivity, kMaxSensitivity, true);
  // Closing only deactivates the panel, so the same object can be shown again.
  auto& close = ui::MakeButton(at, "Close Button", {{0.35f, 0.05f}, {0.65f, 0.20f}}, "Close");
  close.onClick.AddListener(
      [shown = engine::Ref<engine::GameObject>(&panel)] { shown->SetActive(false); });

  // Added after the rows exist, because its fields point at their parts.
  auto& manager = panel.AddComponent<SettingsPanelManager>();
  manager.charSpeedSlider = speed.slider;
  manager.charSpeedTextSpot = speed.value;
  manager.rotSensitivitySlider = look.slider;
  manager.rotSensitivityTxtSpot = look.value;
  return manager;
}

}  // namespace game
