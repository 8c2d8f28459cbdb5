#pragma once

#include "gameplay/levels/level_manager_base.h"

namespace game {

// Gives each level manager class its own `instance`, registered with the frame's.
template <class Derived>
class LevelManager : public LevelManagerBase {
 public:
  static inline engine::Ref<Derived> instance;

 protected:
  using LevelManagerBase::LevelManagerBase;

  void RegisterInstance() override {
    if (!instance) instance = static_cast<Derived*>(this);
  }
};

}  // namespace game
