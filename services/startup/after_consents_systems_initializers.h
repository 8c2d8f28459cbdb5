#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace game {

// Starts the service layer on its first frame, once per run, after the
// consent scene has loaded the main menu; the menu reads its flag on later
// visits. Persistent (SetUpSingleton).
class AfterConsentsSystemsInitializers : public engine::Behaviour {
 public:
  static inline engine::Ref<AfterConsentsSystemsInitializers> Instance;
  bool SystemsHaveBeenInitialized = false;

  void Awake() override;
  void Start() override;
};

}  // namespace game
