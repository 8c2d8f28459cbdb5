#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

namespace game {

class BabyBoyManager;

// The kitchen oven: a door, a fire that the level scripts light, and an
// interior whose collider the hub's ray hits.
class OvenManaging : public engine::Behaviour {
 public:
  bool isOpen = false;
  bool isOnFire = false;
  engine::Ref<engine::Transform> ovenDoorTR;  // turns about its local X axis
  engine::Ref<engine::ParticleSystem> ovenFireVFX;
  engine::Ref<engine::BoxCollider> interiorBoxCol;  // a child of the oven
  bool ovenIsFull = false;
  engine::Vector3 babyInOvenPosition{-4.148f, 0.4f, 10.075f};
  engine::Vector3 babyInOvenRotation{-70.0f, 180.0f, 0.0f};

  virtual void OpenUpOvenDoor();
  virtual void CloseUpOvenDoor();
  virtual void PutBabyInTheOven(BabyBoyManager& baby);
  void ControlFireVFXState(bool on);
  void OnFireShutDown();
  // The baby calls it when it is taken out.
  void OnBabyOutOfOven(BabyBoyManager& baby);
};

}  // namespace game
