#pragma once

#include "gameplay/props/carried_prop.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class DiaperSupportManaging;

// The diaper on its support on the changing table.
class DiaperManaging : public CarriedProp {
 public:
  engine::Ref<DiaperSupportManaging> supportScript;
  int afterPickUpLayer = 12;
  int interactLayer = 8;
  engine::Ref<engine::Rigidbody> diaperRigidbody;
  engine::Vector3 diaperHoldPosition{0.0f, 0.105f, -0.195f};
  engine::Vector3 diaperHoldRotation{12.5f, 0.0f, 0.0f};
  bool levelOneEventTriggered = false;

  // False when the diaper was not taken.
  virtual bool PickTheDiaper(engine::Transform& holdPoint);
  virtual void DropTheDiaper();

  void Start() override;
  // Keeps the diaper in the hand.
  void FixedUpdate() override;

 private:
  HoldPose HoldingPose() const { return {diaperHoldPosition, diaperHoldRotation}; }
  void CheckLevelProgress();
};

}  // namespace game
