/*
 * Moves a player into a seat and frees him again by tweens. Sit starts four tweens and keeps their
 * handles; StandUp kills them and starts one that restores the field of view. Both kill the kept
 * tweens first, so two sets never pull at the same player.
 */
#include "gameplay/props/player_seat.h"

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/player/player_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/media/camera.h"

namespace game {
namespace {

constexpr float kSeatSeconds = 1.0f;
constexpr float kZoomInSeconds = 1.5f;
constexpr float kZoomOutSeconds = 0.75f;
constexpr float kStandingFieldOfView = 60.0f;

engine::Transform& CameraOf(engine::Transform& player) {
  return player.GetChild(0);
}

engine::Camera& CameraComponentOf(engine::Transform& player) {
  return *engine::Ref<engine::Camera>(CameraOf(player).GetComponent<engine::Camera>());
}

}  // namespace

void PlayerSeat::Sit(engine::Transform& player, const Pose& pose) {
  KillTweens();
  namespace tw = engine::tweens;
  // The body arrives after 1 s while the zoom runs to 1.5 s, so in the last half second only the
  // view changes.
  tweens_ = {tw::Move(player, pose.position, kSeatSeconds),
             tw::Rotate(player, pose.rotation, kSeatSeconds),
             tw::LocalRotate(CameraOf(player), pose.cameraRotation, kSeatSeconds),
             tw::FieldOfView(CameraComponentOf(player), pose.fieldOfView, kZoomInSeconds)};
}

void PlayerSeat::StandUp(engine::Transform& player) {
  KillTweens();
  tweens_ = {engine::tweens::FieldOfView(CameraComponentOf(player), kStandingFieldOfView,
                                         kZoomOutSeconds)};
  // The seat turned the camera; the player's look clamp starts from there.
  if (auto* controller = player.GetComponent<PlayerController>()) controller->SyncCameraPitch();
  if (auto* hub = CameraOf(player).GetComponent<InteractionManager>()) {
    hub->DeactivateStandUpButton();
  }
}

// Ends tweens only; a ReportAfter routine that is still waiting is not touched by standing up.
void PlayerSeat::KillTweens() {
  for (engine::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

float PlayerSeat::ReportDelay() {
  return engine::Random::Range(5.0f, 8.0f);
}

// Both arguments are taken by value because the coroutine reads them after its caller has moved
// on; a reference to a temporary callback would dangle by then.
engine::Routine PlayerSeat::ReportAfter(float seconds, std::function<void()> report) {
  co_await engine::WaitSeconds(seconds);
  report();
}

}  // namespace game
