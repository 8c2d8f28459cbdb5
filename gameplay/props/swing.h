#pragma once

#include "gameplay/props/carried_prop.h"
#include "platform/engine/routine.h"

namespace game {

// A carried tool that swings when it strikes: the baseball bat and the magic wand.
class SwingingProp : public CarriedProp {
 protected:
  // Out to `swing` over 0.2 s, still for 0.01 s, back to `hold` over 0.2 s.
  // A swing started while another runs leaves the first running.
  void Swing(const HoldPose& hold, const HoldPose& swing);

 private:
  engine::Routine SwingRoutine(HoldPose hold, HoldPose swing);
};

}  // namespace game
