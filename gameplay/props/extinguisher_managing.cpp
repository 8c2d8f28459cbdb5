/*
 * Passes the extinguisher's body, layers and pose to the inherited pick and drop, and starts or
 * stops its spray effect. A pick also reports to the level.
 */
#include "gameplay/props/extinguisher_managing.h"

#include "gameplay/levels/level_reports.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigidbody.h"

namespace game {

void ExtinguisherManaging::OnEnable() {
  extinguisherRigidbody = GetComponent<engine::Rigidbody>();
}

bool ExtinguisherManaging::PickTheExtinguisher(engine::Transform& holdPoint) {
  PickTo(holdPoint, extinguisherRigidbody.get(), nonInteractableLayer, {holdPosition, holdRotation},
         0.15f);
  CheckLevelProgressOnPick();
  return true;
}

void ExtinguisherManaging::DropTheExtingui() {
  // Does not touch the spray, which runs until ControlIceThrowVFX(false).
  DropFree(extinguisherRigidbody.get(), interactableLayer, Release::Now);
}

void ExtinguisherManaging::ControlIceThrowVFX(bool on) {
  // The effect is optional: without one the call does nothing.
  if (!icedWaterThrowVFX) return;
  if (on) {
    icedWaterThrowVFX->Play();
  } else {
    icedWaterThrowVFX->Stop();
  }
}

void ExtinguisherManaging::CheckLevelProgressOnPick() {
  // Level 6 is the one listed, with the pair 3,0.
  ReportToCurrentLevel({{6, {{3, 0}}}});
}

}  // namespace game
