#pragma once

#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/event.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// Shows an interstitial at a fixed interval of play: once the interval has
// passed, an interstitial is ready and nothing holds the cycle, it pauses the
// game behind a 5-second countdown in real time, shows the ad outside the
// cooldown and starts the next interval when the ad closes. A scene
// component: the first instance registers itself; later copies stay.
class AutoInterstiPanelUI : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  static constexpr float kCountdownSeconds = 5;

  static const engine::Ref<AutoInterstiPanelUI>& Instance() { return instance_; }

  engine::Ref<engine::GameObject> _AutoAdsCountdownPanelObj;
  engine::Ref<engine::Image> _adTimeFilledImage;
  engine::Ref<engine::Text> _adTimeCounterText;

  // Sender and no arguments.
  engine::Event<AutoInterstiPanelUI&> OnAutoAdsPanelShownEvent;
  engine::Event<AutoInterstiPanelUI&> OnAutoAdsPanelClosedEvent;

  // 0 takes the interstitial cooldown at the next launch.
  void SetAutoShowAdsInterval(float seconds) { autoShowAdsInterval = seconds; }
  void HoldAutoAdsTemporarily(bool hold) { holdAutoAds = hold; }

  // Starts the cycle again from the interval; a countdown or an ad already
  // under way goes on.
  void LaunchAutoAdsSystem();

  static std::string CountdownText(int seconds);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine AutoAdsTimerRoutine();
  engine::Routine AdCountdownRoutine(Callback callback);
  void ShowForcedInterstitial(Callback callback);
  void ResetAdPanel();
  void RelaunchAutoAds();
  void ShowCountdown(float fill, int seconds);

  static inline engine::Ref<AutoInterstiPanelUI> instance_;

  bool holdAutoAds = false;
  engine::RoutineHandle autoAdsRoutine;
  float autoShowAdsInterval = 0;  // seconds of game time
};

}  // namespace game
