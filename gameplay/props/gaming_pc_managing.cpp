#include "gameplay/props/gaming_pc_managing.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/player/player_controller.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/game_object.h"
#include "platform/media/video_player.h"

namespace game {
namespace {
constexpr float kPlayingFieldOfView = 55.0f;
constexpr MilestonePair kInterruption{4, 0};
}  // namespace

void GamingPCManaging::PlayGameOnComputer(engine::Transform& player) {
  gameObject().layer = afterSittingLayer;
  seat_.Sit(player, {seatPosition, seatRotation, cameraSeatRotation, kPlayingFieldOfView});
  if (PlayerController* controller = PlayerController::instance.get()) {
    controller->playerIsWalking = false;
    controller->isPlayingPC = true;
  }
  gamingPCVideoPlyr->Stop();
  gamingPCVideoPlyr->Play();
  TriggerLevelLastSceneStep();
  StartRoutine(
      PlayerSeat::ReportAfter(PlayerSeat::ReportDelay(), [this] { CheckLevelProgress(); }));
}

void GamingPCManaging::GetOutOfComputer(engine::Transform& player) {
  seat_.StandUp(player);
  if (PlayerController* controller = PlayerController::instance.get()) {
    controller->isPlayingPC = false;
  }
  gameObject().layer = interactLayer;
}

// Only levels 3, 4 and 5 end here; the frame ignores the call elsewhere and
// before their final step.
void GamingPCManaging::TriggerLevelLastSceneStep() {
  if (LevelManagerBase* level = CurrentLevel()) level->TriggerLastSceneStep();
}

void GamingPCManaging::CheckLevelProgress() {
  LevelManagerBase* level = CurrentLevel();
  if (!level || level->levelNumber() != 1) return;
  // The interruption waits for its own step: spent earlier, it would report
  // a pair that the level ignores and leave step 12 unreachable.
  if (!babyCryPlayed && level->IsCurrentStep(kInterruption.group, kInterruption.stone)) {
    babyCryPlayed = true;
    engine::AudioToolkit::Play("BabyCry");
    level->ValidateMilestone(kInterruption.group, kInterruption.stone);
    GetOutOfComputer(PlayerController::instance->transform());
  }
  level->ValidateMilestone(7, 0);
}

}  // namespace game
