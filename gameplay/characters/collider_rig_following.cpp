/*
 * Tells the baby it has reached the ground when this trigger meets an object tagged Floor,
 * provided a baby is set.
 */
#include "gameplay/characters/collider_rig_following.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace game {

void ColliderRigFollowing::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Floor") && babyScriptController) {
    babyScriptController->OnBabyInGroundEvent();
  }
}

}  // namespace game
