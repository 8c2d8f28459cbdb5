#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"

namespace game {

// The scene event that starts a level's automatic interstitials: on its
// first frame, when the saved ad state or the remote special settings switch
// them on, it launches the cycle of the panel on its own object.
class AutoInterstitialsLauncher : public engine::Behaviour {
 public:
  static bool AutoInterstitialsSwitchedOn();
  void Start() override;
};

// The automatic-interstitial countdown panel over every other level canvas,
// with its AutoInterstiPanelUI and launcher.
void BuildAutoInterstitialPanel(engine::Scene& scene);

}  // namespace game
