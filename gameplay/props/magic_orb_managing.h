#pragma once

#include "gameplay/props/swing.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The magic wand that heals a baby in horror; held at the bottle's hold point.
class MagicOrbManaging : public SwingingProp {
 public:
  int nonInteractableLayer = 12;  // a layer that the hub's ray ignores
  int interactableLayer = 8;
  engine::Vector3 holdPosition{0.15f, 0.2f, -0.16f};
  engine::Vector3 holdRotation{-0.2f, -4.9f, 36.1f};
  engine::Vector3 swingPosition{0.05f, 0.17f, -0.2f};
  engine::Vector3 swingRotation{57.8f, 21.32f, 64.63f};
  engine::Ref<engine::Rigidbody> orbRigidbody;

  virtual bool PickTheMagicWand(engine::Transform& holdPoint);
  virtual void DropTheMagicOrb();
  virtual void SlapWithMagicOrb();

  void OnEnable() override;

 private:
  void CheckLevelProgressOnPick();
};

}  // namespace game
