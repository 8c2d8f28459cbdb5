/*
 * Seats the player in front of a TV or places a baby there, and reports either to the current
 * level. WatchTVOnSofa and GetOutOfSofa form a pair over the object's layer, the seat, the video
 * and the controller's watching flag. The player's report waits for a random delay, while the
 * baby's goes out at once.
 */
#include "gameplay/props/sofa_managing.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_placement.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/game_object.h"
#include "platform/media/video_player.h"

namespace game {
namespace {
// Half of the 60 degrees that PlayerSeat restores on standing up.
constexpr float kWatchingFieldOfView = 30.0f;
const BabyPlace kBabyPlace{"StayOnGround", {-1.6f, 0.13f, 2.66f}, {0.0f, 180.0f, 0.0f}, 0.25f};
}  // namespace

void SofaManaging::WatchTVOnSofa(engine::Transform& player) {
  gameObject().layer = inUseLayer;
  seat_.Sit(player, {seatPosition, seatRotation, cameraSeatRotation, kWatchingFieldOfView});
  if (PlayerController* controller = PlayerController::instance.get()) {
    controller->isWatchingTV = true;
    controller->playerIsWalking = false;
  }
  tvGameVideoPlayer->Stop();
  tvGameVideoPlayer->Play();
  engine::AudioToolkit::Play("PickingItem");
  // The callback captures this sofa, which therefore has to exist when the delay ends.
  StartRoutine(
      PlayerSeat::ReportAfter(PlayerSeat::ReportDelay(), [this] { CheckLevelProgress(); }));
}

void SofaManaging::GetOutOfSofa(engine::Transform& player) {
  tvGameVideoPlayer->Stop();
  seat_.StandUp(player);
  if (PlayerController* controller = PlayerController::instance.get()) {
    controller->isWatchingTV = false;
  }
  // Puts the sofa back within reach of the hub's ray; left on the in-use layer, it could not be
  // chosen again.
  gameObject().layer = defaultLayer;
}

void SofaManaging::PutBabyToWatchTV(BabyBoyManager& baby) {
  // Empties the hands only when they hold this baby: scripts seat babies
  // that the player does not hold.
  PlaceBaby(baby, nullptr, kBabyPlace);
  isBabyOnSofa = true;
  CheckLevelProgress();
}

void SofaManaging::CheckLevelProgress() {
  // One table serves the player and the baby, so the report itself does not tell which of them sat
  // down.
  ReportToCurrentLevel({{2, {{3, 0}}}, {3, {{1, 0}}}, {4, {{2, 3}}}, {6, {{3, 2}, {6, 3}}}});
}

}  // namespace game
