/*
 * Keeps the more-games button unusable while polling MoreGManager, then enables it and wires its
 * press to the panel. Start hides everything before the first check, so data that is already there
 * shows the button at once.
 */
#include "services/promotion/more_g_btn_activator.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/promotion/more_g_manager.h"

namespace game {

void MoreGBtnActivator::Start() {
  if (!_moreGBtn) _moreGBtn = gameObject().GetComponent<engine::Button>();
  if (!_moreGImage) _moreGImage = gameObject().GetComponent<engine::Image>();
  if (_moreGBtn) _moreGBtn->interactable = false;
  if (_moreGImage) _moreGImage->SetEnabled(false);
  if (_moreGamesPanel) _moreGamesPanel->SetActive(false);
  ShowExtras(false);
  CheckMoreGamesReady();
}

void MoreGBtnActivator::ShowExtras(bool shown) {
  if (_textChildren) _textChildren->gameObject().SetActive(shown);
  for (const auto& stuff : _additionalStuff) {
    if (stuff) stuff->SetActive(shown);
  }
}

void MoreGBtnActivator::CheckMoreGamesReady() {
  const MoreGManager* manager = MoreGManager::instance.get();
  if (!manager || !manager->HAS_GRABBED_DATA()) {
    // With the defaults, 300 further checks 0.25 s apart give up after about 75 s, and the button
    // then stays disabled.
    if (checkingAttempts < _maxCheckingAttempts) {
      ++checkingAttempts;
      Invoke(&MoreGBtnActivator::CheckMoreGamesReady, _checkingDelay);
    }
    return;
  }
  // Both parts are required: if one is missing, the extras stay hidden too.
  if (!_moreGBtn || !_moreGImage) return;
  _moreGBtn->interactable = true;
  _moreGImage->SetEnabled(true);
  ShowExtras(true);
  _moreGBtn->onClick.RemoveAllListeners();
  _moreGBtn->onClick.AddListener([self = engine::Ref<MoreGBtnActivator>(this)] {
    if (self) self->OnMoreGamesButtonClicked();
  });
}

// A press runs the extra callback as well; calling HandleOnMoreGBtnClicked directly only opens the
// panel.
void MoreGBtnActivator::OnMoreGamesButtonClicked() {
  HandleOnMoreGBtnClicked();
  _additionalCallback.Invoke();
}

void MoreGBtnActivator::HandleOnMoreGBtnClicked() {
  if (_moreGamesPanel) _moreGamesPanel->SetActive(true);
}

}  // namespace game
