#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class CharacterController;
}

namespace game {

// The first-person player: a character-controller body walked by the left
// stick and a child camera turned by the look area. Its flags freeze it for
// scripted events and seats; `levelNumber` picks the level that props report to.
class PlayerController : public engine::Behaviour {
 public:
  static inline engine::Ref<PlayerController> instance;

  int levelNumber = 1;
  float moveSpeed = 1.8f;
  bool isWatchingTV = false;
  bool playerIsWalking = false;
  bool blockPlayer = false;
  bool isPlayingPC = false;
  bool playerIsWalkingVerticaly = false;
  float rotationSensitivity = 175.0f;
  engine::Ref<engine::Transform> cameraTransform;
  float cameraPitch = 0.0f;
  float bodyYaw = 0.0f;
  bool clampByY = false;
  engine::Vector2 clampXaxis{-60.0f, 60.0f};
  engine::Vector2 clampYaxis{-180.0f, 180.0f};
  engine::Ref<engine::CharacterController> characterController;
  bool isOnStairs = false;
  float savedMoveSpeed = 1.8f;

  void DeclareCharValuesInGameChange();
  // Seats and the big bed set the camera's rotation themselves; this takes the
  // accumulated pitch from the camera again so the clamp does not jump later.
  void SyncCameraPitch();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void ReadSettings();
  void LookAround();
  void MovePlayer();
  void SetCameraPitchAngle(float angle);
  void SetBodyYawAngle(float angle);
};

}  // namespace game
