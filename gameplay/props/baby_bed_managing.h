#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class BabyBoyManager;

class BabyBedManaging : public engine::Behaviour {
 public:
  bool isBabyOnBed = false;

  // True while a monster lies in the bed.
  virtual bool CheckBedFulluliness() = 0;
  virtual void PutTheBabyInBed(BabyBoyManager& baby) = 0;
  // Clears the hub's handlingAnItem and hides its drop button itself.
  virtual void PutBearToyInBed(engine::Transform& bearToy) = 0;
};

}  // namespace game
