/*
 * Passes the toy's body, layers and hold pose to the inherited pick and drop, and can swap its
 * material for the toasted one. The components are looked up when the toy is enabled.
 */
#include "gameplay/props/bear_toy_managing.h"

#include "platform/physics/rigidbody.h"

namespace game {

void BearToyManaging::OnEnable() {
  cachedRigidbody = GetComponent<engine::Rigidbody>();
  cachedMeshRenderer = GetComponent<engine::MeshRenderer>();
}

bool BearToyManaging::PickUpTheBear(engine::Transform& holdPoint) {
  PickTo(holdPoint, cachedRigidbody.get(), afterPickUpLayer, {holdPosition, holdRotation}, 0.15f);
  return true;
}

void BearToyManaging::DropTheBearToy() {
  DropFree(cachedRigidbody.get(), interactLayer, Release::Now);
}

void BearToyManaging::ChangeToToastedMat() {
  if (!cachedMeshRenderer) return;
  cachedMeshRenderer->SetMaterial(toastedMat);
}

}  // namespace game
