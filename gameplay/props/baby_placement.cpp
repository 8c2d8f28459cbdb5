/*
 * Runs the shared put-down in a fixed order: free the hands, set the parent, start the animation,
 * tween the pose, play the sound.
 */
#include "gameplay/props/baby_placement.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/tween/tween.h"

namespace game {

void PlaceBaby(BabyBoyManager& baby, engine::Transform* parent, const BabyPlace& place) {
  baby.ReleaseFromHands();
  engine::Transform& body = baby.transform();
  if (parent) body.SetParent(parent);
  // Also ends the ragdoll and switches the animator on.
  baby.ActivateAnAnimState(place.animState);
  // The tween space follows the parent: the same numbers mean a local pose with one and a world
  // pose without.
  if (parent) {
    engine::tweens::LocalMove(body, place.position, place.seconds);
    engine::tweens::LocalRotate(body, place.rotation, place.seconds);
  } else {
    engine::tweens::Move(body, place.position, place.seconds);
    engine::tweens::Rotate(body, place.rotation, place.seconds);
  }
  engine::AudioToolkit::Play("PickingItem");
}

}  // namespace game
