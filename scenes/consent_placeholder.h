#pragma once

#include "platform/engine/behaviour.h"

namespace game {

// Stands in for the consent flow until it is built: on its first frame it
// goes on to the main menu, as the flow's offline path does.
class ConsentFlowPlaceholder : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
