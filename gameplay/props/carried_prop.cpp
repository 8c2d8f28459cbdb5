/*
 * Carries a prop from pick to drop. A pick hangs it under the hold point with a kinematic body; a
 * drop makes the body dynamic again and tells the hub if it held this object. With
 * Release::OnLanding the prop stays parented until OnCollisionEnter detaches it.
 */
#include "gameplay/props/carried_prop.h"

#include "gameplay/interaction/interaction_manager.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace game {

void DeclareDropIfHeld(const engine::GameObject& object) {
  InteractionManager* hub = InteractionManager::instance.get();
  if (hub && hub->heldObject == &object) hub->DeclareDropingObjectEvent();
}

void CarriedProp::PickTo(engine::Transform& holdPoint, engine::Rigidbody* body, int heldLayer,
                         const HoldPose& pose, float seconds) {
  transform().SetParent(&holdPoint);
  // A kinematic body is not moved by gravity or contacts, which would fight the pose tween.
  if (body) body->isKinematic = true;
  gameObject().layer = heldLayer;
  TweenTo(pose, seconds);
  engine::AudioToolkit::Play("PickingItem");
  isPicked = true;
}

void CarriedProp::TweenTo(const HoldPose& pose, float seconds) {
  if (seconds <= 0.0f) {
    transform().SetLocalPosition(pose.position);
    transform().SetLocalEulerAngles(pose.rotation);
    return;
  }
  engine::tweens::LocalMove(transform(), pose.position, seconds);
  engine::tweens::LocalRotate(transform(), pose.rotation, seconds);
}

void CarriedProp::DropFree(engine::Rigidbody* body, int freeLayer, Release release) {
  // While this is true, OnCollisionEnter ignores a landing and the diaper's FixedUpdate keeps
  // starting hold tweens.
  isPicked = false;
  // A pose tween still running would drag the falling body back to the hand.
  engine::tweens::KillAll(transform());
  gameObject().layer = freeLayer;
  if (body) body->isKinematic = false;
  if (release == Release::Now) transform().SetParent(nullptr);
  DeclareDropIfHeld(gameObject());
}

void CarriedProp::OnCollisionEnter(const engine::Collision&) {
  const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  // Only a dropped, dynamic body that still has a parent is detached.
  if (isPicked || !body || body->isKinematic || !transform().parent()) return;
  transform().SetParent(nullptr);
}

}  // namespace game
