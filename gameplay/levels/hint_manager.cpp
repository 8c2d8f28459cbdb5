#include "gameplay/levels/hint_manager.h"

#include <algorithm>

#include "gameplay/interaction/service_requests.h"
#include "gameplay/levels/level_hints.h"
#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {
namespace {

bool InternetReachable() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void HintManager::Start() {
  RegisterInstance();
  if (!LevelHints::checkIfHintAvailable.Get()) {
    LevelHints::checkIfHintAvailable.Bind(
        *this, [self = engine::Ref<HintManager>(this)](int group, int stone) {
          self->CheckIfHintAvailable(group, stone);
        });
  }
}

void HintManager::Update() {
  // The on-screen button is the only way to the pop-up: while it is hidden
  // there is no hint to sell, and while the pop-up is open a second press
  // would take back a hint already paid for.
  if (engine::Input::GetButtonDown("Hint") && hintButton->activeInHierarchy() && !hintPanelIsOpen) {
    OnHintBtnClicked();
  }
  // Coming back online is enough: the video's readiness is not asked again.
  if (hintPanelIsOpen && noInternetShown && InternetReachable()) ShowNoVideoMessage(false);
}

void HintManager::CheckIfHintAvailable(int group, int stone) {
  if (!IsRewardedVideoAdReady()) return;
  const MilestonePair pair{group, stone};
  const auto hint =
      std::find_if(hints_.begin(), hints_.end(), [&](const HintText& h) { return h.pair == pair; });
  const bool found = hint != hints_.end();
  hintButton->SetActive(found);
  hintContentSpot->text = found ? hint->text : "";
}

void HintManager::OnHintBtnClicked() {
  engine::Time::timeScale = 0.0f;
  hintPopUpPanel->SetActive(true);
  hintPanelIsOpen = true;
  hintIsUnlocked = false;
  hintRewardedVidBtn->gameObject().SetActive(true);
  hintContentSpot->gameObject().SetActive(false);
  ShowNoVideoMessage(!(InternetReachable() && IsRewardedVideoAdReady()));
}

void HintManager::OnWatchRewardedAdForHintClicked() {
  const auto* show = ServiceRequests::showRewardedVideoForAReward.Get();
  // As the ads manager answers when it has no video to show.
  if (!show) {
    OnHintRewardEarned(false);
    return;
  }
  // The answer may come after the level is gone.
  (*show)([self = engine::Ref<HintManager>(this)](bool rewarded) {
    if (self) self->OnHintRewardEarned(rewarded);
  });
}

// The hint is revealed also when no video could be shown.
void HintManager::OnHintRewardEarned(bool /*rewarded*/) {
  hintIsUnlocked = true;
  hintRewardedVidBtn->gameObject().SetActive(false);
  hintContentSpot->gameObject().SetActive(true);
}

void HintManager::OnCloseHintPanelBtnClick() {
  noInternetErrorMsg->gameObject().SetActive(false);
  hintPopUpPanel->SetActive(false);
  hintPanelIsOpen = false;
  // A hint not yet revealed stays on offer.
  hintButton->SetActive(noInternetShown || !hintIsUnlocked);
  engine::Time::timeScale = 1.0f;
}

bool HintManager::IsRewardedVideoAdReady() {
  const auto* ready = ServiceRequests::isRewardedVideoAdReady.Get();
  return ready && (*ready)();
}

void HintManager::ShowNoVideoMessage(bool shown) {
  noInternetErrorMsg->gameObject().SetActive(shown);
  hintRewardedVidBtn->interactable = !shown;
  noInternetShown = shown;
}

}  // namespace game
