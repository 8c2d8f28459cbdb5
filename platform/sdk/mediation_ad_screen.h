#pragma once

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/math/math.h"
#include "platform/sdk/mediation_ad_panel.h"
#include "platform/ui/button.h"

namespace engine {

// The simulated SDK's own UI: a persistent canvas above the game's, holding
// the full-screen ad now shown and the banner strip while it is visible.
class MediationAdScreen {
 public:
  // One full-screen ad at a time; `onClosed` runs when its close button is pressed.
  void ShowFullScreen(std::string title, std::function<void()> onClosed,
                      double rewardAfterSeconds = -1, std::function<void()> onRewardEarned = {});
  bool fullScreenShown() const { return static_cast<bool>(fullScreen_); }
  Button* closeButton() const;

  // The strip's rectangle in normalised screen anchors.
  void ShowBanner(Vector2 anchorMin, Vector2 anchorMax);
  void HideBanner();
  bool bannerShown() const { return static_cast<bool>(banner_); }

 private:
  GameObject& Canvas();

  Ref<GameObject> canvas_;
  Ref<MediationAdPanel> fullScreen_;
  Ref<GameObject> banner_;
};

}  // namespace engine
