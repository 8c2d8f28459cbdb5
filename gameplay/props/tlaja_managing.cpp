/*
 * Swings a door between two angles and ignores a request for the state it is already in. The first
 * opening stores the closed angles, from which later swings are computed, and an opening may also
 * start a timed close.
 */
#include "gameplay/props/tlaja_managing.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kSwingSeconds = 0.5f;
}

void TlajaManaging::OpenTheFrigo() {
  if (isOpened) return;
  // Read once, before the first swing: reading again while the door is still closing would store a
  // half-open angle as closed.
  if (!closedAngles_) closedAngles_ = doorTR->localEulerAngles();
  engine::AudioToolkit::Play("PickingItem");
  SwingTo(openAngle);
  if (autoClose) StartRoutine(AutoCloseRoutine());
  isOpened = true;
  if (LevelManagerBase* level = CurrentLevelAtStep(6, 5)) level->ValidateMilestone(2, 2);
}

void TlajaManaging::CloseTheFrigo() {
  if (!isOpened) return;
  SwingTo(0.0f);
  isOpened = false;
  engine::AudioToolkit::Play("PickingItem");
}

engine::Routine TlajaManaging::AutoCloseRoutine() {
  co_await engine::WaitSeconds(autoCloseDelay);
  // The door may have been closed by hand during the wait.
  if (!isOpened) co_return;
  SwingTo(0.0f);
  isOpened = false;
}

// Absolute targets: a press while the door still swings cannot add up past closed.
void TlajaManaging::SwingTo(float extraYaw) {
  engine::tweens::LocalRotate(
      *doorTR, closedAngles_.value() + engine::Vector3(0.0f, extraYaw, 0.0f), kSwingSeconds);
}

}  // namespace game
