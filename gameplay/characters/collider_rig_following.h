#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace game {

class BabyBoyManager;

// On a trigger collider of a baby's rig: tells the baby when it touches the floor.
class ColliderRigFollowing : public engine::Behaviour {
 public:
  engine::Ref<BabyBoyManager> babyScriptController;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
