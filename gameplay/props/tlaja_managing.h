#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// The fridge.
class TlajaManaging : public engine::Behaviour {
 public:
  bool isOpened = false;

  virtual void OpenTheFrigo() = 0;
  virtual void CloseTheFrigo() = 0;
};

}  // namespace game
