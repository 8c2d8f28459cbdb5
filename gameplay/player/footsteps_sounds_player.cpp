/*
 * Plays a random footstep clip at a fixed interval while the player walks, with a shorter interval
 * on the stairs.
 */
#include "gameplay/player/footsteps_sounds_player.h"

#include <cmath>

#include "gameplay/player/player_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/media/audio_source.h"

namespace game {

void FootstepsSoundsPlayer::Start() {
  player = GetComponent<PlayerController>();
  audioSource = GetComponent<engine::AudioSource>();
}

void FootstepsSoundsPlayer::Update() {
  if (!player->playerIsWalking) return;
  stepTimer += engine::Time::deltaTime;
  const float interval = player->playerIsWalkingVerticaly ? kStairsInterval : kFloorInterval;
  if (stepTimer < interval) return;
  // Keeps the time beyond the interval: 0.90 s on the floor leaves 0.05 s for the next step.
  stepTimer = std::fmod(stepTimer, interval);
  const int index = engine::Random::Range(1, static_cast<int>(footSteps.size()));
  // Catches lists with fewer than two clips.
  if (index >= static_cast<int>(footSteps.size())) return;
  audioSource->clip = footSteps[index];
  audioSource->Play();
}

}  // namespace game
