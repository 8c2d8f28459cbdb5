#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/math.h"

namespace game {

class DiaperManaging;

// Where the diaper lies on the changing table.
class DiaperSupportManaging : public engine::Behaviour {
 public:
  engine::Ref<DiaperManaging> diaperToManage;
  bool isDiaperON = true;
  // The support's layer while the diaper is off it, and the diaper's once it is back.
  int interactLayer = 8;
  int onDiaperOnLayer = 0;
  engine::Vector3 diaperPosition{0.14f, 0.95f, 0.13f};  // relative to the support
  engine::Vector3 diaperRotation{0.0f, 90.0f, 0.0f};

  virtual void PutTheDiaperBackOnTable();
  void SetDiaperState(bool on);

 private:
  void CheckLevelProgress();
};

}  // namespace game
