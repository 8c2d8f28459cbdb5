#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {
class AudioSource;
}

namespace game {

class PlayerController;

// Footstep sounds while the player walks; faster on the stairs.
class FootstepsSoundsPlayer : public engine::Behaviour {
 public:
  static constexpr float kStairsInterval = 0.25f;
  static constexpr float kFloorInterval = 0.85f;

  // Clip 0 is never picked, so the list needs at least two.
  std::vector<std::string> footSteps;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<PlayerController> player;
  float stepTimer = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
