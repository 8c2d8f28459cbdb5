/*
 * Runs a repeating cycle: wait out an interval, pause the game behind a countdown panel, show a
 * forced interstitial, then start over. LaunchAutoAdsSystem starts the timer routine, which hands
 * over to the countdown routine; closing the ad resumes the game, resets the panel and relaunches
 * the timer. The pause works through the global Time::timeScale, so whichever way the ad step ends
 * must set it back to 1.
 */
#include "services/ads/auto_intersti_panel_ui.h"

#include <algorithm>
#include <utility>

#include "platform/engine/time.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/ads/mediation_state_manager.h"

namespace game {
namespace {

constexpr double kStepSeconds = 1;

bool CanShowForcedInterstitialNow() {
  const MediationAdsManager* ads = MediationAdsManager::instance.get();
  return ads && ads->CanShowForcedInterstitialsAdsNow();
}

}  // namespace

std::string AutoInterstiPanelUI::CountdownText(int seconds) {
  return "   AD IN " + std::to_string(seconds) + " SECONDS";
}

void AutoInterstiPanelUI::Awake() {
  if (!instance_) instance_ = this;
  if (_AutoAdsCountdownPanelObj) _AutoAdsCountdownPanelObj->SetActive(false);
}

void AutoInterstiPanelUI::OnDestroy() {
  StopRoutine(autoAdsRoutine);
  autoAdsRoutine = {};
}

void AutoInterstiPanelUI::LaunchAutoAdsSystem() {
  // Zero means not set. If there is no state manager to ask either, it stays zero and the timer
  // loop is skipped.
  if (autoShowAdsInterval == 0 && MediationStateManager::Instance) {
    autoShowAdsInterval = MediationStateManager::Instance->InterstitialCountDown();
  }
  // A timer still running is replaced, so a repeated launch restarts the interval instead of
  // adding a second timer.
  if (autoAdsRoutine.IsRunning()) StopRoutine(autoAdsRoutine);
  autoAdsRoutine = StartRoutine(AutoAdsTimerRoutine());
}

// An interval of 30 takes 30 one-second waits, and 2.5 takes three. After that it polls once a
// second until an interstitial may be shown, and then until holdAutoAds is released.
engine::Routine AutoInterstiPanelUI::AutoAdsTimerRoutine() {
  float timer = 0;
  while (timer < autoShowAdsInterval) {
    timer += kStepSeconds;
    co_await engine::WaitSeconds(kStepSeconds);
  }
  while (!CanShowForcedInterstitialNow()) co_await engine::WaitSeconds(kStepSeconds);
  while (holdAutoAds) co_await engine::WaitSeconds(kStepSeconds);
  StartRoutine(AdCountdownRoutine([this] { RelaunchAutoAds(); }));
}

engine::Routine AutoInterstiPanelUI::AdCountdownRoutine(Callback callback) {
  engine::Time::timeScale = 0;
  float elapsed = 0;
  if (_AutoAdsCountdownPanelObj) _AutoAdsCountdownPanelObj->SetActive(true);
  ShowCountdown(1, static_cast<int>(kCountdownSeconds));
  OnAutoAdsPanelShownEvent.Invoke(*this);
  while (elapsed < kCountdownSeconds) {
    co_await engine::NextFrame();
    // Uses unscaled time because timeScale is 0 here; the scaled delta would stay at zero and the
    // loop would not end.
    elapsed += engine::Time::unscaledDeltaTime;
    // A quarter of the way through, the fill is 0.75. The last frame can overshoot, hence the
    // clamp. The seconds are cut to a whole number, so 2.7 left reads as 2.
    ShowCountdown(std::clamp(1 - elapsed / kCountdownSeconds, 0.0f, 1.0f),
                  static_cast<int>(kCountdownSeconds - elapsed));
  }
  ShowForcedInterstitial(std::move(callback));
}

void AutoInterstiPanelUI::ShowForcedInterstitial(Callback callback) {
  engine::Time::timeScale = 0;
  // The ad may close after this scene is gone: the game resumes all the same.
  auto closed = [self = engine::Ref<AutoInterstiPanelUI>(this), callback = std::move(callback)] {
    // Restored before the check on self, since timeScale outlives the panel. The callback comes
    // after the check, because the one from AutoAdsTimerRoutine holds a raw pointer to this panel.
    engine::Time::timeScale = 1;
    if (!self) return;
    self->ResetAdPanel();
    if (callback) callback();
  };
  if (MediationAdsManager* ads = MediationAdsManager::instance.get()) {
    ads->ForceShowInterstitialAds(std::move(closed), true);
  } else {
    // Without an ads manager nothing would report a close, so the same handler is run directly and
    // the cycle goes on.
    closed();
  }
}

void AutoInterstiPanelUI::ResetAdPanel() {
  if (_AutoAdsCountdownPanelObj) _AutoAdsCountdownPanelObj->SetActive(false);
  if (_adTimeFilledImage) _adTimeFilledImage->fillAmount = 0;
  if (_adTimeCounterText) {
    _adTimeCounterText->text = CountdownText(static_cast<int>(kCountdownSeconds));
  }
  OnAutoAdsPanelClosedEvent.Invoke(*this);
}

void AutoInterstiPanelUI::RelaunchAutoAds() {
  LaunchAutoAdsSystem();
}

void AutoInterstiPanelUI::ShowCountdown(float fill, int seconds) {
  if (_adTimeFilledImage) _adTimeFilledImage->fillAmount = fill;
  if (_adTimeCounterText) _adTimeCounterText->text = CountdownText(seconds);
}

}  // namespace game
