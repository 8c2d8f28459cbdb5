/*
 * Tests whether a monster overlaps the bed and lays the baby or the bear toy in it. Each put-down
 * starts its tweens and then reports milestones to the current level; only the toy's also changes
 * the bed's layer and updates the hub.
 */
#include "gameplay/props/baby_bed_managing.h"

#include <string_view>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/baby_placement.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kBearToySeconds = 0.15f;
// Half sizes: the tested box is 1 unit on each side, and it stays aligned with the world however
// the bed is turned.
constexpr engine::Vector3 kOccupancyHalfExtents{0.5f};
// Every monster of the house has it in its name, and nothing else does.
constexpr std::string_view kMonsterName = "Monster";
}  // namespace

bool BabyBedManaging::CheckBedFulluliness() {
  for (engine::Collider* collider :
       engine::Physics::OverlapBox(overlapCenterTR->position(), kOccupancyHalfExtents,
                                   engine::IdentityRotation(), overlapLayerMask)) {
    if (collider->gameObject().name.find(kMonsterName) != std::string::npos) return true;
  }
  return false;
}

void BabyBedManaging::PutTheBabyInBed(BabyBoyManager& baby) {
  // With no parent the pose is in world space, so it does not follow the bed.
  PlaceBaby(baby, nullptr, {"LayOnBed", babyBedPosition, babyBedRotation, 0.05f});
  isBabyOnBed = true;
  CheckLevelProgress();
}

void BabyBedManaging::PutBearToyInBed(engine::Transform& bearToy) {
  // Parented before the tweens start, because their targets are local to the bed.
  bearToy.SetParent(&transform());
  engine::tweens::LocalMove(bearToy, bearToyLocalPosition, kBearToySeconds);
  engine::tweens::LocalRotate(bearToy, bearToyLocalRotation, kBearToySeconds);
  CheckBearToyProgress();
  gameObject().layer = afterPuttingBabyLayer;
  // The hub keeps the bear as its held object and kind: only the hands are freed.
  if (InteractionManager* hub = InteractionManager::instance.get()) {
    hub->DeactivateDropButton();
    hub->handlingAnItem = false;
  }
}

void BabyBedManaging::CheckLevelProgress() {
  // Each row is a level and its milestone pairs: level 1 gets 3,0 and 6,0, level 6 gets 5,2.
  ReportToCurrentLevel({{1, {{3, 0}, {6, 0}}}, {2, {{2, 0}}}, {4, {{4, 0}}}, {6, {{5, 2}}}});
}

void BabyBedManaging::CheckBearToyProgress() {
  ReportToCurrentLevel({{3, {{0, 1}}}});
}

}  // namespace game
