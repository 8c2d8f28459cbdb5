/*
 * Flips a group of lights together and reports it to the current level; one shared flag, not each
 * light's own state, decides the new setting.
 */
#include "gameplay/props/light_switcher_managing.h"

#include "gameplay/levels/level_reports.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/light.h"

namespace game {

void LightSwitcherManaging::SwitchLights() {
  lightIsON = !lightIsON;
  engine::AudioToolkit::Play("PickingItem");
  for (const auto& light : lightsControlled) light->SetEnabled(lightIsON);
  CheckLevelProgress();
}

void LightSwitcherManaging::MultiplyLightByFactor(float factor) {
  // Factors compound: 0.5 applied twice leaves a quarter of the intensity.
  for (const auto& light : lightsControlled) light->intensity *= factor;
}

void LightSwitcherManaging::CheckLevelProgress() {
  ReportToCurrentLevel(
      {{1, {{3, 1}, {6, 1}}}, {2, {{0, 1}, {2, 1}}}, {4, {{3, 1}, {4, 1}}}, {5, {{1, 1}}}});
}

}  // namespace game
