#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace game {

// Runs the start-up steps on its first frame, once per run. Persistent
// (SetUpSingleton).
class StartupContextInitializer : public engine::Behaviour {
 public:
  static inline engine::Ref<StartupContextInitializer> instance;
  bool SystemsHaveBeenInitialized = false;

  void Awake() override;
  void Start() override;
};

}  // namespace game
