/*
 * Swings the door between two local rotations and passes the change on to the current level.
 * Opening can set off scripted events tied to a level and step; closing reports milestones
 * instead.
 */
#include "gameplay/props/door_managing.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kSwingSeconds = 0.5f;
}

void DoorManaging::OpenTheDoor() {
  // A second call on an open door plays no sound and sets off no event.
  if (isOpened) return;
  isOpened = true;
  engine::tweens::LocalRotate(transform(), openedRotValues, kSwingSeconds);
  engine::AudioToolkit::Play("DoorOPEN");
  // Closing leaves the layer alone, so a door that took afterOpenLayer keeps it even when a script
  // shuts it.
  gameObject().layer = isCloseable ? defaultLayer : afterOpenLayer;
  TriggerOpenEvents();
}

void DoorManaging::CloseThedoor() {
  if (!isOpened) return;
  isOpened = false;
  engine::tweens::LocalRotate(transform(), closedRotValues, kSwingSeconds);
  engine::AudioToolkit::Play("DoorCLOSE");
  CheckLevelProgress();
}

void DoorManaging::TriggerOpenEvents() {
  if (LevelManagerBase* level = CurrentLevelAtStep(6, 14)) level->TriggerSurprisingMonsterOnOpen();
  // Tested after the surprise, against the step as it is then.
  if (LevelManagerBase* level = CurrentLevelAtStep(6, 17)) level->ValidateMilestone(7, 0);
  if (LevelManagerBase* level = CurrentLevelAtStep(4, 15)) level->TriggerSpecialScaryEvtOne();
  if (LevelManagerBase* level = CurrentLevelAtStep(3, 8)) level->TriggerSpecialEventFour();
}

void DoorManaging::CheckLevelProgress() {
  // On level 1 closing reports both 3,2 and 6,2; on level 4 just 4,2.
  ReportToCurrentLevel({{1, {{3, 2}, {6, 2}}}, {2, {{2, 2}}}, {4, {{4, 2}}}});
}

}  // namespace game
