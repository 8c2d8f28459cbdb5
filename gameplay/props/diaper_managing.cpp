/*
 * Handles the diaper's pick, hold and drop. A pick may first set off a level event, and on level 2
 * at step 5 that event replaces the pick; otherwise the diaper goes to the hand, its support is
 * marked empty and progress is reported.
 */
#include "gameplay/props/diaper_managing.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/levels/scene_one_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/physics/rigidbody.h"

namespace game {

void DiaperManaging::Start() {
  diaperRigidbody = GetComponent<engine::Rigidbody>();
}

void DiaperManaging::FixedUpdate() {
  // Each physics step starts a fresh tween to the hold pose, so a diaper knocked out of place
  // returns.
  if (isPicked) TweenTo(HoldingPose(), 0.15f);
}

bool DiaperManaging::PickTheDiaper(engine::Transform& holdPoint) {
  // A monster snatches it on level 2.
  if (LevelManagerBase* level = CurrentLevelAtStep(2, 5)) {
    level->TriggerLevelTwoSpecialTwo();
    // Returns before PickTo, so the parent, layer and isPicked stay as they were.
    return false;
  }
  SceneOneManager* levelOne = SceneOneManager::instance.get();
  if (!levelOneEventTriggered && levelOne && CurrentLevel() == levelOne &&
      levelOne->levelStepCount == 5) {
    // Limits the event to once per diaper, however often it is picked at step 5.
    levelOneEventTriggered = true;
    levelOne->TriggerLevelOneSpecialEventOne();
  }
  PickTo(holdPoint, diaperRigidbody.get(), afterPickUpLayer, HoldingPose(), 0.15f);
  if (supportScript) supportScript->isDiaperON = false;
  CheckLevelProgress();
  return true;
}

void DiaperManaging::DropTheDiaper() {
  // The diaper stays under the hold point until its first collision.
  DropFree(diaperRigidbody.get(), interactLayer, Release::OnLanding);
}

void DiaperManaging::CheckLevelProgress() {
  const PlayerController* player = PlayerController::instance.get();
  // On level 1 the diaper can be put back on its support.
  if (player && player->levelNumber == 1 && supportScript) {
    supportScript->gameObject().layer = interactLayer;
  }
  ReportToCurrentLevel({{1, {{2, 1}}}, {2, {{1, 2}}}, {5, {{4, 1}}}});
}

}  // namespace game
