#pragma once

#include "gameplay/props/player_seat.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace engine {
class VideoPlayer;
}

namespace game {

// The gaming computer: the seat where levels 1, 3, 4 and 5 end.
class GamingPCManaging : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> gamingPCVideoPlyr;
  int interactLayer = 8;
  int afterSittingLayer = 0;
  engine::Vector3 seatPosition{-2.43f, 3.25f, 8.15f};
  engine::Vector3 seatRotation{0.0f, 90.0f, 0.0f};
  engine::Vector3 cameraSeatRotation{0.0f};
  // Level 1's interruption (the cry, the player put out of the seat) has happened.
  bool babyCryPlayed = false;

  virtual void PlayGameOnComputer(engine::Transform& player);
  virtual void GetOutOfComputer(engine::Transform& player);

 private:
  void TriggerLevelLastSceneStep();
  void CheckLevelProgress();

  PlayerSeat seat_;
};

}  // namespace game
