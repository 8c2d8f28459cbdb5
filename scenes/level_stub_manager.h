#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// Holds a level scene's place until that level's script is built.
class LevelStubManager : public engine::Behaviour {
 public:
  int levelNumber = 0;

  void Start() override;
};

}  // namespace game
