/*
 * Feeds the bat's own body, layers and poses to the inherited pick, drop and swing. A pick also
 * reports to the current level, and it always returns true.
 */
#include "gameplay/props/baseball_bat_managing.h"

#include "gameplay/levels/level_reports.h"
#include "platform/physics/rigidbody.h"

namespace game {

void BaseballBatManaging::OnEnable() {
  // Without a Rigidbody this is null, which PickTo and DropFree both accept.
  batRigidbody = GetComponent<engine::Rigidbody>();
}

bool BaseballBatManaging::PickTheBaseBallBat(engine::Transform& holdPoint) {
  PickTo(holdPoint, batRigidbody.get(), nonInteractableLayer, {holdPosition, holdRotation}, 0.15f);
  CheckLevelProgressOnPick();
  return true;
}

void BaseballBatManaging::DropTheBaseBat() {
  DropFree(batRigidbody.get(), interactableLayer, Release::Now);
}

void BaseballBatManaging::SlapWithBaseballBat() {
  Swing({holdPosition, holdRotation}, {swingPosition, swingRotation});
}

void BaseballBatManaging::CheckLevelProgressOnPick() {
  ReportToCurrentLevel({{3, {{3, 0}}}, {5, {{2, 0}}}, {6, {{6, 1}}}});
}

}  // namespace game
