#pragma once

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace engine {

// A full-screen ad of the simulated mediation SDK. A rewarded video earns its
// reward once it has played for its length in real time (it plays on while
// the game is paused); closing it earlier earns nothing.
class MediationAdPanel : public Behaviour {
 public:
  Ref<Button> closeButton;
  Ref<Text> status;
  double rewardAfterSeconds = -1;  // below 0: nothing to earn
  std::function<void()> onRewardEarned;

  void Update() override;

 private:
  double playedSeconds_ = 0;
  bool rewardEarned_ = false;
};

}  // namespace engine
