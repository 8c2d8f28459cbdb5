/*
 * Keeps two sliders, their labels and two text preferences in step. Awake fills in missing
 * preferences, hooks the slider events and loads the stored values into the sliders. After that a
 * slider change runs its handler, which formats the value once, shows it, saves it and notifies
 * the player controller if there is one.
 */
#include "gameplay/player/settings_panel_manager.h"

#include <string>
#include <string_view>

#include "gameplay/player/character_settings.h"
#include "gameplay/player/player_controller.h"
#include "platform/engine/game_object.h"
#include "platform/storage/number_format.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using engine::NumberFormat;
using engine::PlayerPrefs;

// Writes only when the key is absent, so a value saved earlier is kept.
void StoreDefault(std::string_view key, float value, int decimals) {
  if (!PlayerPrefs::HasKey(key))
    PlayerPrefs::SetString(key, NumberFormat::FormatFloat(value, decimals));
}

// Shows the slider's value and stores it in the same rounding.
void StoreSliderValue(const engine::Slider& slider, engine::Text& shown, std::string_view key,
                      int decimals) {
  const std::string text = NumberFormat::FormatFloat(slider.value(), decimals);
  shown.text = text;
  PlayerPrefs::SetString(key, text);
  // Comes after SetString, so a player that reads the preferences during this call finds the new
  // value.
  if (PlayerController::instance) PlayerController::instance->DeclareCharValuesInGameChange();
}

}  // namespace

void SettingsPanelManager::Awake() {
  using S = CharacterSettings;
  StoreDefault(S::speedPrefKey, defaultCharSpeed, S::speedDecimals);
  StoreDefault(S::rotationSensitivityPrefKey, defaultRotSensitivity, S::sensitivityDecimals);

  // Clearing first leaves one listener on the slider and drops any added before.
  charSpeedSlider->onValueChanged.RemoveAllListeners();
  charSpeedSlider->onValueChanged.AddListener([this](float) { CharacterSpeedSliderChange(); });
  rotSensitivitySlider->onValueChanged.RemoveAllListeners();
  rotSensitivitySlider->onValueChanged.AddListener(
      [this](float) { CharRotSensitivitySliderChange(); });

  charSpeedSlider->SetValue(S::Read(S::speedPrefKey, defaultCharSpeed));
  rotSensitivitySlider->SetValue(S::Read(S::rotationSensitivityPrefKey, defaultRotSensitivity));
  // The labels are set here as well, so they are right even if SetValue raises no change event.
  charSpeedTextSpot->text = NumberFormat::FormatFloat(charSpeedSlider->value(), S::speedDecimals);
  rotSensitivityTxtSpot->text =
      NumberFormat::FormatFloat(rotSensitivitySlider->value(), S::sensitivityDecimals);
}

// Hiding waits for Start so that Awake has already stored the defaults and hooked the sliders.
void SettingsPanelManager::Start() {
  gameObject().SetActive(false);
}

void SettingsPanelManager::CharacterSpeedSliderChange() {
  StoreSliderValue(*charSpeedSlider, *charSpeedTextSpot, CharacterSettings::speedPrefKey,
                   CharacterSettings::speedDecimals);
}

void SettingsPanelManager::CharRotSensitivitySliderChange() {
  StoreSliderValue(*rotSensitivitySlider, *rotSensitivityTxtSpot,
                   CharacterSettings::rotationSensitivityPrefKey,
                   CharacterSettings::sensitivityDecimals);
}

}  // namespace game
