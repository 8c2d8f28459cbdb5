/*
 * Shows or hides a rate-us button to match NewRatingManager and passes its presses on.
 * RefreshButtonState polls in game time until the manager has its remote state, then settles the
 * button through ControlBtnState. An action forced by the manager replaces the one set on the
 * button.
 */
#include "services/engagement/rate_us_btn_manager.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/engagement/new_rating_manager.h"

namespace game {
namespace {
constexpr float kRefreshDelay = 5;  // game seconds
}

void RateUsBtnManager::Start() {
  if (!_imgCmp) _imgCmp = gameObject().GetComponent<engine::Image>();
  if (!_btnCmp) _btnCmp = gameObject().GetComponent<engine::Button>();
  RefreshButtonState();
}

void RateUsBtnManager::RefreshButtonState() {
  const NewRatingManager* manager = NewRatingManager::Instance.get();
  // With no manager, or with the auto check off, the button is hidden and no further poll is
  // scheduled.
  if (!manager || !_activateAutoCheck) {
    ControlBtnState(false);
    return;
  }
  if (manager->StateHasBeenDetected()) {
    ControlBtnState(manager->RatingSystemIsON());
    return;
  }
  ControlBtnState(false);
  Invoke(&RateUsBtnManager::RefreshButtonState, kRefreshDelay);
}

void RateUsBtnManager::ControlBtnState(bool show) {
  if (_imgCmp) _imgCmp->SetEnabled(show);
  if (_btnCmp) _btnCmp->SetEnabled(show);
  for (const auto& other : _otherStuff) {
    if (other) other->SetActive(show);
  }
  if (!show || !_btnCmp) return;
  if (const NewRatingManager* manager = NewRatingManager::Instance.get();
      manager && manager->RateUsBtnActionIsForced()) {
    _btnActionSettings.actionType = manager->ForcedRateUsBtnActionType();
  }
  // ControlBtnState can run more than once; without clearing first, one press would send several
  // requests.
  _btnCmp->onClick.RemoveAllListeners();
  _btnCmp->onClick.AddListener([self = engine::Ref<RateUsBtnManager>(this)] {
    if (self) self->OnRateUsButtonClicked();
  });
}

void RateUsBtnManager::OnRateUsButtonClicked() {
  if (NewRatingManager* manager = NewRatingManager::Instance.get()) {
    manager->RequestGameRating(&_btnActionSettings);
  }
}

}  // namespace game
