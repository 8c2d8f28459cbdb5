/*
 * Equips the player rig of the house for a level and builds the screen interface that goes with
 * it. Movement and footsteps go on the body, while the InteractionManager goes on the camera and
 * acts as the hub for the hold points, the HUD and the pause menu. The hub must exist before the
 * interface is built, because the HUD and pause builders store their objects in its fields and the
 * pause buttons call back into it.
 */
#include "scenes/level_player.h"

#include <string>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/player/footsteps_sounds_player.h"
#include "gameplay/player/player_controller.h"
#include "platform/media/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/auto_interstitial_panel.h"
#include "scenes/ui_parts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using ui::Rect;

// Things lying on the floor are within the ray's reach only at pitches of 62 to 80 degrees.
constexpr engine::Vector2 kPitchBounds{-80.0f, 80.0f};
constexpr float kMoveSpeed = 1.8f;
constexpr float kLookSensitivity = 175.0f;

// A labelled panel without a click listener; the label names the control to press.
GameObject& Indicator(Transform& canvas, const char* name, Rect rect, const char* label) {
  GameObject& panel = ui::MakePanel(canvas, name, rect, ui::palette::kWindow);
  ui::MakeText(panel.transform(), "Label", ui::kFull, label, 20);
  return panel;
}

// Gets a canvas of its own, apart from the HUD, and starts hidden; the hub shows it through
// pausePanel.
void BuildPauseMenu(Transform& canvas, InteractionManager& hub) {
  GameObject& panel = ui::MakePanel(canvas, "Pause Panel", ui::kFull, ui::palette::kBackdrop);
  Transform& at = panel.transform();
  ui::MakeText(at, "Pause Title", {{0.1f, 0.65f}, {0.9f, 0.85f}}, "Paused", 56).color =
      ui::palette::kTitle;
  // The listeners outlive this function, so they capture this Ref by value; capturing the local by
  // reference would leave them dangling.
  const Ref<InteractionManager> target(&hub);
  ui::MakeButton(at, "Resume Button", {{0.36f, 0.42f}, {0.64f, 0.56f}}, "Resume")
      .onClick.AddListener([target] { target->OnResumeGameBtnClick(); });
  ui::MakeButton(at, "Main Menu Button", {{0.36f, 0.24f}, {0.64f, 0.38f}}, "Main menu")
      .onClick.AddListener([target] { target->OnGoToMainMenuBtnClick(); });
  panel.SetActive(false);
  hub.pausePanel = &panel;
}

void BuildHud(engine::Scene& scene, InteractionManager& hub) {
  Transform& canvas = ui::MakeCanvas(scene, "Hud Canvas").transform();
  // Starts empty but active, so the hub only has to write the text.
  hub.interactionDesc =
      &ui::MakeText(canvas, "Interaction Prompt", {{0.3f, 0.56f}, {0.7f, 0.62f}}, "", 26);
  // Made directly because it needs an Image and not a panel, so its anchors are set by hand. It
  // sits right on top of the prompt, whose upper edge is also at 0.62.
  auto& hand = engine::GameObject::Create("Hand Icon", &canvas).AddComponent<engine::Image>();
  hand.anchorMin = {0.485f, 0.62f};
  hand.anchorMax = {0.515f, 0.67f};
  hub.handImageObj = &hand.gameObject();
  hub.cursorTargetSprite = &ui::MakePanel(canvas, "Crosshair", {{0.497f, 0.494f}, {0.503f, 0.506f}},
                                          engine::Color::White());
  // The three indicators form a column at the right edge, each 0.10 high with gaps of 0.02: from
  // 0.30, 0.18 and 0.06 upwards. Moving one means moving its neighbours.
  hub.interactButton =
      &Indicator(canvas, "Interact Button", {{0.86f, 0.30f}, {0.98f, 0.40f}}, "Interact (Jump)");
  hub.dropItemButton =
      &Indicator(canvas, "Drop Button", {{0.86f, 0.18f}, {0.98f, 0.28f}}, "Drop (Sprint)");
  GameObject& standUp =
      Indicator(canvas, "Stand Up Button", {{0.86f, 0.06f}, {0.98f, 0.16f}}, "Stand up");
  // Hidden at load, unlike the two indicators above it, as the player starts on their feet.
  standUp.SetActive(false);
  hub.watchingTVButton = &standUp;
  BuildPauseMenu(ui::MakeCanvas(scene, "Pause Canvas", 2).transform(), hub);
}

}  // namespace

// The rig must already hold the player, the camera and the hold points; this adds components to
// them and creates only interface objects. The returned pair lets the level wire its scripts to
// the controller and the hub.
LevelPlayer BuildLevelPlayer(engine::Scene& scene, const HousePlayer& rig, int levelNumber) {
  GameObject& body = *rig.player;
  auto& player = body.AddComponent<PlayerController>();
  player.levelNumber = levelNumber;
  player.moveSpeed = kMoveSpeed;
  player.rotationSensitivity = kLookSensitivity;
  // The controller sits on the body, so it needs this link to reach the camera.
  player.cameraTransform = &rig.camera->transform();
  player.clampXaxis = kPitchBounds;
  // Added before the footsteps component, so the source is already on the body when that one
  // arrives.
  body.AddComponent<engine::AudioSource>();
  body.AddComponent<FootstepsSoundsPlayer>().footSteps = {"Footstep0", "Footstep1", "Footstep2",
                                                          "Footstep3"};

  auto& hub = rig.camera->AddComponent<InteractionManager>();
  // The hold points come from the rig, one for each kind of carried thing, so changing where an
  // item is held is done in the house and not here.
  hub.milkBottlePos = rig.milkBottlePos;
  hub.babyPos = rig.babyPos;
  hub.diaperPos = rig.diaperPos;
  hub.monsterPos = rig.monsterPos;
  hub.scaryMonsterPos = rig.scaryMonsterPos;
  hub.bearToyPos = rig.bearToyPos;
  hub.extinguisherPos = rig.extinguisherPos;
  hub.baseballBatPos = rig.baseballBatPos;
  // A bit mask, while the layer fields of the items take the plain layer number. With only this
  // bit set, objects moved to the held or parked layer drop out of the hub's reach.
  hub.interactLayers = 1 << layers::kInteractable;
  BuildHud(scene, hub);
  // --- Automatic interstitials ---
  BuildAutoInterstitialPanel(scene);
  return {&player, &hub};
}

}  // namespace game
