#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

class BabyBoyManager;

class BabyBedManaging : public engine::Behaviour {
 public:
  int afterPuttingBabyLayer = 0;  // the bed's layer once the bear toy lies in it
  engine::Ref<engine::Transform> overlapCenterTR;
  int overlapLayerMask = 0;
  bool isBabyOnBed = false;
  engine::Vector3 babyBedPosition{-5.6f, 3.05f, 0.765f};
  engine::Vector3 babyBedRotation{-85.0f, 0.0f, 0.0f};
  engine::Vector3 bearToyLocalPosition{0.0f, 0.0f, 0.004f};
  engine::Vector3 bearToyLocalRotation{-33.5f, 30.0f, 150.0f};

  // True while a monster lies in the bed.
  virtual bool CheckBedFulluliness();
  virtual void PutTheBabyInBed(BabyBoyManager& baby);
  // Clears the hub's handlingAnItem and hides its drop button itself.
  virtual void PutBearToyInBed(engine::Transform& bearToy);

 private:
  void CheckLevelProgress();
  void CheckBearToyProgress();
};

}  // namespace game
