/*
 * Picks up, drops and swings a held prop through the inherited carrying helpers. OnEnable has to
 * fetch the rigidbody before a pick or a drop passes it on.
 */
#include "gameplay/props/magic_orb_managing.h"

#include "gameplay/levels/level_reports.h"
#include "platform/physics/rigidbody.h"

namespace game {

void MagicOrbManaging::OnEnable() {
  orbRigidbody = GetComponent<engine::Rigidbody>();
}

bool MagicOrbManaging::PickTheMagicWand(engine::Transform& holdPoint) {
  PickTo(holdPoint, orbRigidbody.get(), nonInteractableLayer, {holdPosition, holdRotation}, 0.15f);
  CheckLevelProgressOnPick();
  return true;
}

void MagicOrbManaging::DropTheMagicOrb() {
  DropFree(orbRigidbody.get(), interactableLayer, Release::Now);
}

void MagicOrbManaging::SlapWithMagicOrb() {
  // The swing returns to the same pose that the pick used, so both must read the same hold fields.
  Swing({holdPosition, holdRotation}, {swingPosition, swingRotation});
}

void MagicOrbManaging::CheckLevelProgressOnPick() {
  ReportToCurrentLevel({{6, {{5, 0}}}});
}

}  // namespace game
