/*
 * Decides whether a level runs automatic interstitials and builds the objects that show their
 * countdown. The builder makes a canvas with the panel, text and bar, then a separate holder whose
 * AutoInterstiPanelUI is given pointers to them. The launcher on that holder starts the cycle from
 * Start.
 */
#include "scenes/auto_interstitial_panel.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "scenes/ui_parts.h"
#include "services/ads/auto_intersti_panel_ui.h"
#include "services/ads/mediation_state_manager.h"
#include "services/startup/game_extras_meta_data_manager.h"

namespace game {
namespace {

// Over the pause menu (2) and the hint pop-up (3).
constexpr int kCanvasOrder = 4;
constexpr engine::Color kBarColor{0.85f, 0.10f, 0.10f, 1};

}  // namespace

// Either switch is enough. Without a mediation state manager only the remote flag counts.
bool AutoInterstitialsLauncher::AutoInterstitialsSwitchedOn() {
  const MediationStateManager* state = MediationStateManager::Instance.get();
  return SpecialGameMetaDataManager::activateAutoAdsMode ||
         (state && state->ActivateAutoInterstitialsInGame());
}

void AutoInterstitialsLauncher::Start() {
  auto* panel = gameObject().GetComponent<AutoInterstiPanelUI>();
  if (panel && AutoInterstitialsSwitchedOn()) panel->LaunchAutoAdsSystem();
}

void BuildAutoInterstitialPanel(engine::Scene& scene) {
  engine::GameObject& canvas = ui::MakeCanvas(scene, "Auto Interstitial Canvas", kCanvasOrder);
  engine::GameObject& panel = ui::MakePanel(canvas.transform(), "Auto Ads Countdown Panel",
                                            ui::kFull, ui::palette::kBackdrop);
  auto& text = ui::MakeText(
      panel.transform(), "Ad Time Counter Text", {{0.1f, 0.50f}, {0.9f, 0.62f}},
      AutoInterstiPanelUI::CountdownText(static_cast<int>(AutoInterstiPanelUI::kCountdownSeconds)),
      40);
  engine::Transform& track = ui::MakePanel(panel.transform(), "Ad Time Track",
                                           {{0.3f, 0.42f}, {0.7f, 0.46f}}, ui::palette::kWindow)
                                 .transform();
  // The anchors keep their defaults, so the bar covers the whole track.
  auto& bar =
      engine::GameObject::Create("Ad Time Filled Image", &track).AddComponent<engine::Image>();
  bar.color = kBarColor;

  // Made outside the canvas, so the panel can be hidden without switching off the component that
  // drives it.
  engine::GameObject& holder = scene.CreateGameObject("Auto Intersti Panel UI");
  auto& autoAds = holder.AddComponent<AutoInterstiPanelUI>();
  autoAds._AutoAdsCountdownPanelObj = &panel;
  autoAds._adTimeFilledImage = &bar;
  autoAds._adTimeCounterText = &text;
  // Must share the holder with AutoInterstiPanelUI: Start looks only on its own object and
  // launches nothing if it finds none.
  holder.AddComponent<AutoInterstitialsLauncher>();
}

}  // namespace game
