/*
 * Picks up and drops a bottle, unless the current level waits at a step that claims the pick for a
 * scripted event. PickTheBottle tests those steps first, and only an ordinary pick attaches the
 * bottle and reports progress. Start must have cached the rigidbody before a pick or a drop uses
 * it.
 */
#include "gameplay/props/milk_bottle_managing.h"

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/physics/rigidbody.h"

namespace game {

void MilkBottleManaging::Start() {
  bottleRigidbody = GetComponent<engine::Rigidbody>();
}

void MilkBottleManaging::PickTheBottle(engine::Transform& holdPoint) {
  // Two levels take the bottle over; its sequence empties the hands later on level 6.
  if (LevelManagerBase* level = CurrentLevelAtStep(6, 9)) {
    level->TriggerSpecialEventsFive();
    return;
  }
  if (LevelManagerBase* level = CurrentLevelAtStep(5, 2)) {
    level->TriggerSpecialStuffOne();
    // This path returns before PickTo, so the bottle is never held and the hub has to be told that
    // the hands are empty.
    if (InteractionManager* hub = InteractionManager::instance.get()) {
      hub->DeclareDropingObjectEvent();
    }
    return;
  }
  PickTo(holdPoint, bottleRigidbody.get(), afterPickUpLayer,
         {bottleHoldPosition, bottleHoldRotation}, 0.25f);
  ReportPickProgress();
}

void MilkBottleManaging::DropTheBottle() {
  DropFree(bottleRigidbody.get(), interactLayer, Release::OnLanding);
}

void MilkBottleManaging::ReportPickProgress() {
  ReportToCurrentLevel(
      {{1, {{1, 0}}}, {2, {{0, 0}}}, {4, {{0, 0}, {3, 0}}}, {5, {{1, 2}, {3, 0}}}, {6, {{2, 0}}}});
}

}  // namespace game
