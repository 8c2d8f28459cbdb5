#pragma once

#include "gameplay/props/carried_prop.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

// The fire extinguisher that puts out the oven fire; the level scripts run the spray.
class ExtinguisherManaging : public CarriedProp {
 public:
  int nonInteractableLayer = 12;  // a layer that the hub's ray ignores
  int interactableLayer = 8;
  engine::Vector3 holdPosition{0.02f, -0.29f, 0.0f};
  engine::Vector3 holdRotation{5.0f, -16.0f, 0.0f};
  engine::Ref<engine::Rigidbody> extinguisherRigidbody;
  engine::Ref<engine::ParticleSystem> icedWaterThrowVFX;

  virtual bool PickTheExtinguisher(engine::Transform& holdPoint);
  virtual void DropTheExtingui();
  // The spray, on or off.
  void ControlIceThrowVFX(bool on);

  void OnEnable() override;

 private:
  void CheckLevelProgressOnPick();
};

}  // namespace game
