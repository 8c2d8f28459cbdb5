/*
 * Lays the baby on the table at a world pose with a neutral face, marks the table full and reports
 * the milestone.
 */
#include "gameplay/props/changing_table_managing.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/baby_placement.h"

namespace game {

void ChangingTableManaging::PutBabyOnChangingDesk(BabyBoyManager& baby) {
  PlaceBaby(baby, nullptr, {"LayOnChangeDesk", babyDeskPosition, babyRotation, 0.1f});
  baby.ActivateAFaceExpression(FaceExpression::neutral);
  changingDeskIsFull = true;
  CheckLevelProgress();
}

void ChangingTableManaging::CheckLevelProgress() {
  // On level 1 this reports 2,0; picking the diaper reports 2,1.
  ReportToCurrentLevel({{1, {{2, 0}}}, {2, {{1, 0}}}, {4, {{1, 0}}}, {5, {{4, 0}}}});
}

}  // namespace game
