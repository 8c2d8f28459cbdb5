#pragma once

#include "gameplay/props/carried_prop.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The milk bottle: carried to a hungry baby.
class MilkBottleManaging : public CarriedProp {
 public:
  int afterPickUpLayer = 12;
  int interactLayer = 8;
  engine::Ref<engine::Rigidbody> bottleRigidbody;
  engine::Vector3 bottleHoldPosition{-0.035f, 0.18f, -0.395f};
  engine::Vector3 bottleHoldRotation{-100.0f, 0.0f, 0.0f};

  // May refuse the pick, and then declares the hands empty itself.
  virtual void PickTheBottle(engine::Transform& holdPoint);
  virtual void DropTheBottle();

  void Start() override;

 private:
  void ReportPickProgress();
};

}  // namespace game
