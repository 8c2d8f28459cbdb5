/*
 * Runs a door, a fire and a place for a baby, and switches the interior collider as these change.
 * The door methods read the fire flag that ControlFireVFXState sets, so the order in which fire
 * and door calls arrive matters.
 */
#include "gameplay/props/oven_managing.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/props/baby_placement.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kDoorSeconds = 0.25f;
// Both door angles are absolute targets, 65 degrees apart, so a press in mid-swing heads for the
// new end and adds nothing up.
constexpr engine::Vector3 kDoorOpen{-25.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kDoorClosed{-90.0f, 0.0f, 0.0f};
}  // namespace

void OvenManaging::OpenUpOvenDoor() {
  if (!isOpen) {
    isOpen = true;
    engine::tweens::LocalRotate(*ovenDoorTR, kDoorOpen, kDoorSeconds);
    engine::AudioToolkit::Play("PickingItem");
  }
  // Stands outside the test above, so an oven that caught fire with its door already open still
  // gets its collider on the next call.
  if (isOnFire) interiorBoxCol->SetEnabled(true);
}

void OvenManaging::CloseUpOvenDoor() {
  // A burning oven keeps its door open: the request does nothing until the fire flag is cleared.
  if (isOpen && !isOnFire) {
    isOpen = false;
    engine::tweens::LocalRotate(*ovenDoorTR, kDoorClosed, kDoorSeconds);
    engine::AudioToolkit::Play("PickingItem");
  }
  if (!isOnFire && !ovenIsFull) interiorBoxCol->SetEnabled(true);
}

void OvenManaging::PutBabyInTheOven(BabyBoyManager& baby) {
  PlaceBaby(baby, nullptr, {"LayOnBed", babyInOvenPosition, babyInOvenRotation, 0.15f});
  ovenIsFull = true;
  interiorBoxCol->SetEnabled(false);
  baby.ActivateAFaceExpression(FaceExpression::crying);
  engine::AudioToolkit::PlayAt("BabyCry", baby.headRigTR->position());
}

void OvenManaging::ControlFireVFXState(bool on) {
  if (on) {
    ovenFireVFX->Play();
  } else {
    ovenFireVFX->Stop();
  }
  isOnFire = on;
}

void OvenManaging::OnFireShutDown() {
  interiorBoxCol->SetEnabled(false);
}

void OvenManaging::OnBabyOutOfOven(BabyBoyManager& baby) {
  interiorBoxCol->SetEnabled(true);
  baby.ActivateAFaceExpression(FaceExpression::neutral);
  // The cry is stopped by name, so this must stay the name that PutBabyInTheOven plays.
  engine::AudioToolkit::Stop("BabyCry");
}

}  // namespace game
