#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace game {

class BabyBoyManager;

// The sofa in front of the TV: a seat for the player and a place for the baby.
class SofaManaging : public engine::Behaviour {
 public:
  bool isBabyOnSofa = false;

  virtual void WatchTVOnSofa(engine::Transform& player) = 0;
  virtual void GetOutOfSofa(engine::Transform& player) = 0;
  virtual void PutBabyToWatchTV(BabyBoyManager& baby) = 0;
};

}  // namespace game
