/*
 * Moves and turns the first-person player each frame from the input axes, unless a seat or a
 * scripted event holds him. The stored settings give the speed and the sensitivity, and the stairs
 * triggers set a flag that the walking state passes on to the footsteps. Pitch and yaw are
 * accumulated in fields next to the transforms, so code that turns the camera itself has to call
 * SyncCameraPitch afterwards.
 */
#include "gameplay/player/player_controller.h"

#include "gameplay/player/character_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace game {
namespace {
constexpr const char* kStairsTag = "EscaliersTrigger";
}

void PlayerController::Awake() {
  if (!instance) instance = this;
  characterController = GetComponent<engine::CharacterController>();
}

void PlayerController::Start() {
  ReadSettings();
}

void PlayerController::DeclareCharValuesInGameChange() {
  ReadSettings();
}

void PlayerController::ReadSettings() {
  moveSpeed = CharacterSettings::Read(CharacterSettings::speedPrefKey, moveSpeed);
  rotationSensitivity =
      CharacterSettings::Read(CharacterSettings::rotationSensitivityPrefKey, rotationSensitivity);
  // Update takes the speed from this copy again after a block has set moveSpeed to zero.
  savedMoveSpeed = moveSpeed;
}

void PlayerController::SyncCameraPitch() {
  // Looking up is a negative Euler x.
  cameraPitch = -engine::WrapAngle(cameraTransform->localEulerAngles().x);
}

void PlayerController::Update() {
  if (!isWatchingTV && !blockPlayer && !isPlayingPC) {
    moveSpeed = savedMoveSpeed;
    MovePlayer();
    LookAround();
  }
  if (blockPlayer) {
    // MovePlayer is skipped during a block, so the flag is cleared here; otherwise the footsteps
    // would go on.
    playerIsWalking = false;
    moveSpeed = 0.0f;
  }
}

void PlayerController::MovePlayer() {
  const float h = engine::Input::GetAxis("Horizontal") * moveSpeed;
  const float v = engine::Input::GetAxis("Vertical") * moveSpeed;
  if (h != 0.0f || v != 0.0f) {
    playerIsWalking = true;
    playerIsWalkingVerticaly = isOnStairs;
  } else {
    playerIsWalking = false;
  }
  // Takes a speed, not a distance, so there is no deltaTime as in LookAround.
  characterController->SimpleMove(v * transform().forward() + h * transform().right());
}

void PlayerController::LookAround() {
  float yawStep = engine::Input::GetAxis("Mouse X") * rotationSensitivity * engine::Time::deltaTime;
  float pitchStep =
      engine::Input::GetAxis("Mouse Y") * rotationSensitivity * engine::Time::deltaTime;
  cameraPitch += pitchStep;
  bodyYaw += yawStep;

  // The camera turns about its left axis, so its Euler x at a bound is the
  // opposite bound.
  if (cameraPitch > clampXaxis.y) {
    // With a pitch of 59 and a step of 3, the sum 62 is cut to 60 and the camera's Euler x set to
    // -60. The step becomes zero so that the Rotate below does not push past the bound.
    cameraPitch = clampXaxis.y;
    SetCameraPitchAngle(clampXaxis.x);
    pitchStep = 0.0f;
  } else if (cameraPitch < clampXaxis.x) {
    cameraPitch = clampXaxis.x;
    SetCameraPitchAngle(clampXaxis.y);
    pitchStep = 0.0f;
  }
  if (clampByY) {
    // The body turns about its up axis, so here the angle keeps its sign and each bound is used as
    // it is.
    if (bodyYaw > clampYaxis.y) {
      bodyYaw = clampYaxis.y;
      SetBodyYawAngle(clampYaxis.y);
      yawStep = 0.0f;
    } else if (bodyYaw < clampYaxis.x) {
      bodyYaw = clampYaxis.x;
      SetBodyYawAngle(clampYaxis.x);
      yawStep = 0.0f;
    }
  }

  cameraTransform->Rotate(engine::Vector3(-pitchStep, 0.0f, 0.0f), engine::Space::Self);
  transform().Rotate(engine::Vector3(0.0f, yawStep, 0.0f), engine::Space::Self);
}

// Replaces only the x angle, so the camera keeps its heading and roll.
void PlayerController::SetCameraPitchAngle(float angle) {
  const engine::Vector3 e = cameraTransform->eulerAngles();
  cameraTransform->SetEulerAngles(engine::Vector3(angle, e.y, e.z));
}

void PlayerController::SetBodyYawAngle(float angle) {
  const engine::Vector3 e = transform().eulerAngles();
  transform().SetEulerAngles(engine::Vector3(e.x, angle, e.z));
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(kStairsTag)) isOnStairs = true;
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(kStairsTag)) isOnStairs = false;
}

}  // namespace game
