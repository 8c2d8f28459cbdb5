#include "platform/sdk/mediation_ad_panel.h"

#include "platform/engine/time.h"

namespace engine {

void MediationAdPanel::Update() {
  if (rewardAfterSeconds < 0 || rewardEarned_) return;
  playedSeconds_ += Time::unscaledDeltaTime;
  // Slack for float frame times that sum to a hair under the length.
  if (playedSeconds_ + 1e-5 < rewardAfterSeconds) return;
  rewardEarned_ = true;
  if (status) status->text = "Reward earned";
  if (onRewardEarned) onRewardEarned();
}

}  // namespace engine
