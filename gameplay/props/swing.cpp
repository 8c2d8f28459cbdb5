#include "gameplay/props/swing.h"

namespace game {

void SwingingProp::Swing(const HoldPose& hold, const HoldPose& swing) {
  StartRoutine(SwingRoutine(hold, swing));
}

engine::Routine SwingingProp::SwingRoutine(HoldPose hold, HoldPose swing) {
  TweenTo(swing, 0.2f);
  co_await engine::WaitSeconds(0.21);
  // A tool dropped mid-swing has left the hand: its local pose is now a world pose.
  if (isPicked) TweenTo(hold, 0.2f);
}

}  // namespace game
