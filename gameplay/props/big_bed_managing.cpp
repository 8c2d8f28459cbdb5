/*
 * Tweens the player under the bed and out again, switching the bed's layer each way. LookUnderbed
 * blocks the player, and the block lasts until GetOutOfUnderBed lifts it, so the two calls belong
 * in pairs. Both do nothing without a player controller.
 */
#include "gameplay/props/big_bed_managing.h"

#include "gameplay/player/player_controller.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"

namespace game {
namespace {
constexpr float kCrawlSeconds = 0.15f;
}

void BigBedManaging::LookUnderbed() {
  PlayerController* player = PlayerController::instance.get();
  if (!player) return;
  gameObject().layer = inUseLayer;
  player->blockPlayer = true;
  engine::Transform& body = player->transform();
  engine::tweens::Move(body, underBedPlayerPosition, kCrawlSeconds);
  engine::tweens::Rotate(body, underBedPlayerRotation, kCrawlSeconds);
  // The first child must be the camera: it is turned locally, apart from the body.
  engine::tweens::LocalRotate(body.GetChild(0), underBedCameraRotation, kCrawlSeconds);
  // The scare sound plays only on level 2 at step 6.
  if (CurrentLevelAtStep(2, 6)) engine::AudioToolkit::Play("scarySurprise");
}

void BigBedManaging::GetOutOfUnderBed() {
  PlayerController* player = PlayerController::instance.get();
  if (!player) return;
  engine::Transform& body = player->transform();
  engine::tweens::Move(body, outOfBedPlayerPosition, kCrawlSeconds);
  // The stored rotation has just x and y; z is set to 0 so the player stands without roll.
  engine::tweens::Rotate(body,
                         engine::Vector3(outOfBedPlayerRotation.x, outOfBedPlayerRotation.y, 0.0f),
                         kCrawlSeconds);
  player->blockPlayer = false;
  // The bed turned the camera; the player's look clamp starts from there.
  player->SyncCameraPitch();
  gameObject().layer = defaultLayer;
}

}  // namespace game
