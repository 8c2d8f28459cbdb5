/*
 * Switches the chapter links on or off to follow the cross-promotion switch of MoreGManager, and
 * sends all three click handlers to the same link. Checking ends once the switch is found on, so a
 * later change to off is not followed here.
 */
#include "services/promotion/button_state_controller.h"

#include "platform/app/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/promotion/more_g_manager.h"
#include "services/promotion/promo_settings.h"

namespace game {

void ButtonStateController::Start() {
  CheckCrossPromotionState();
}

void ButtonStateController::CheckCrossPromotionState() {
  const MoreGManager* manager = MoreGManager::instance.get();
  // These cases hide the links without planning another check, so the manager's instance must be
  // set before this runs.
  if (!manager || !_activateAutoCheck) {
    SetButtonsState(false);
    return;
  }
  SetButtonsState(manager->IsCrossPromoON());
  if (!manager->IsCrossPromoON()) {
    Invoke(&ButtonStateController::CheckCrossPromotionState, kRecheckDelay);
  }
}

void ButtonStateController::SetButtonsState(bool on) {
  // Empty slots in the three lists are skipped.
  for (const auto& image : _imagesList) {
    if (image) image->SetEnabled(on);
  }
  for (const auto& button : _buttonsList) {
    if (button) button->SetEnabled(on);
  }
  for (const auto& text : _textsList) {
    if (text) text->SetEnabled(on);
  }
}

void ButtonStateController::OpenOtherChapterLink() {
  engine::Application::OpenURL(PromoSettings::OtherChapterLink());
}

void ButtonStateController::OnOpenGRMChapterOneClick() {
  OpenOtherChapterLink();
}

void ButtonStateController::OnOpenGRMChapterTwoClick() {
  OpenOtherChapterLink();
}

void ButtonStateController::OnOpenGRMChapterThreeClick() {
  OpenOtherChapterLink();
}

}  // namespace game
