#pragma once

#include "gameplay/props/swing.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The baseball bat that kills tiger monsters; the hub decides what a hit does.
class BaseballBatManaging : public SwingingProp {
 public:
  int nonInteractableLayer = 12;  // a layer that the hub's ray ignores
  int interactableLayer = 8;
  engine::Vector3 holdPosition{0.06f, -0.09f, 0.03f};
  engine::Vector3 holdRotation{-70.0f, 26.0f, -56.0f};
  engine::Vector3 swingPosition{0.06f, -0.15f, 0.04f};
  engine::Vector3 swingRotation{6.15f, -30.15f, -16.5f};
  engine::Ref<engine::Rigidbody> batRigidbody;

  virtual bool PickTheBaseBallBat(engine::Transform& holdPoint);
  virtual void DropTheBaseBat();
  virtual void SlapWithBaseballBat();

  void OnEnable() override;

 private:
  void CheckLevelProgressOnPick();
};

}  // namespace game
