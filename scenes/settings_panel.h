#pragma once

#include "platform/engine/transform.h"

namespace game {

class SettingsPanelManager;

// The settings panel with its two sliders and a close button, under a canvas.
// It starts shown so that it stores its defaults at load, and hides itself on
// its first frame; the scene's settings button shows it.
SettingsPanelManager& BuildSettingsPanel(engine::Transform& canvas);

}  // namespace game
