#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// An invisible volume of a level scene: when the player walks in, it reports
// a milestone or starts a scripted event of the current level, chosen by the
// level and the volume's own number.
class SpecialTriggers : public engine::Behaviour {
 public:
  int triggerIndex = 1;
  bool surprisePlayed = false;  // level 3, volume 5

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
