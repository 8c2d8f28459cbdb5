/*
 * Takes the diaper back: parents it to the support, tweens it into place, empties the hub's hands
 * and reports progress.
 */
#include "gameplay/props/diaper_support_managing.h"

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/diaper_managing.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kPutBackSeconds = 0.25f;
}

void DiaperSupportManaging::PutTheDiaperBackOnTable() {
  DiaperManaging& diaper = *diaperToManage;
  engine::Transform& body = diaper.transform();
  // Cleared first, or the diaper's FixedUpdate would go on pulling it to the hold pose.
  diaper.isPicked = false;
  body.SetParent(&transform());
  SetDiaperState(true);
  engine::tweens::LocalMove(body, diaperPosition, kPutBackSeconds);
  engine::tweens::LocalRotate(body, diaperRotation, kPutBackSeconds);
  if (InteractionManager* hub = InteractionManager::instance.get())
    hub->DeclareDropingObjectEvent();
  // Set after the hub's drop call, so the diaper ends on this layer whatever that call does.
  diaper.gameObject().layer = interactLayer;
  CheckLevelProgress();
}

void DiaperSupportManaging::SetDiaperState(bool on) {
  isDiaperON = on;
  // The flag and the support's layer change together here.
  gameObject().layer = on ? onDiaperOnLayer : interactLayer;
}

void DiaperSupportManaging::CheckLevelProgress() {
  ReportToCurrentLevel({{1, {{2, 2}}}});
}

}  // namespace game
