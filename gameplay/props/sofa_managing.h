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

class BabyBoyManager;

// The sofa in front of the TV: a seat for the player and a place for the baby.
class SofaManaging : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> tvGameVideoPlayer;
  int defaultLayer = 8;
  int inUseLayer = 0;  // out of the hub's ray while the player sits
  engine::Vector3 seatPosition{-1.65f, 0.76f, 2.8f};
  engine::Vector3 seatRotation{0.0f, 180.0f, 0.0f};
  engine::Vector3 cameraSeatRotation{0.0f};
  bool isBabyOnSofa = false;

  virtual void WatchTVOnSofa(engine::Transform& player);
  virtual void GetOutOfSofa(engine::Transform& player);
  virtual void PutBabyToWatchTV(BabyBoyManager& baby);

 private:
  void CheckLevelProgress();

  PlayerSeat seat_;
};

}  // namespace game
