/*
 * Builds the hint indicator and the pop-up on one canvas, stores the parts in the HintManager and
 * routes the pop-up's two buttons back to it.
 */
#include "scenes/hint_popup.h"

#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/ui_parts.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

void BuildHintPopUp(engine::Scene& scene, HintManager& hints) {
  // The click handlers run after this function has returned, so each lambda copies this Ref
  // instead of capturing the `hints` parameter by reference.
  const Ref<HintManager> target(&hints);
  Transform& canvas = ui::MakeCanvas(scene, "Hint Canvas", 3).transform();
  GameObject& button =
      ui::MakePanel(canvas, "Hint Button", {{0.70f, 0.88f}, {0.84f, 0.96f}}, ui::palette::kWindow);
  ui::MakeText(button.transform(), "Label", ui::kFull, "Hint (H)", 20);
  // Starts hidden. It is a plain panel with a label and has no click handler.
  button.SetActive(false);
  hints.hintButton = &button;

  GameObject& popUp = ui::MakePanel(canvas, "Hint PopUp Panel", {{0.25f, 0.2f}, {0.75f, 0.8f}},
                                    ui::palette::kWindow);
  Transform& at = popUp.transform();
  ui::MakeText(at, "Hint Title", {{0.05f, 0.8f}, {0.95f, 0.95f}}, "Hint", 40).color =
      ui::palette::kTitle;
  hints.hintContentSpot = &ui::MakeText(at, "Hint Content", {{0.05f, 0.4f}, {0.95f, 0.78f}}, "");
  hints.noInternetErrorMsg =
      &ui::MakeText(at, "No Video Message", {{0.05f, 0.38f}, {0.95f, 0.5f}},
                    "No video is available right now. Check your internet connection.", 20);
  auto& video = ui::MakeButton(at, "Hint Video Button", {{0.2f, 0.22f}, {0.8f, 0.34f}},
                               "Watch a video to see the hint");
  video.onClick.AddListener([target] { target->OnWatchRewardedAdForHintClicked(); });
  hints.hintRewardedVidBtn = &video;
  ui::MakeButton(at, "Hint Close Button", {{0.35f, 0.05f}, {0.65f, 0.17f}}, "Close",
                 ui::palette::kQuietButton)
      .onClick.AddListener([target] { target->OnCloseHintPanelBtnClick(); });
  // Hides the finished pop-up with all its children, so the texts and buttons need no SetActive
  // calls of their own.
  popUp.SetActive(false);
  hints.hintPopUpPanel = &popUp;
}

}  // namespace game
