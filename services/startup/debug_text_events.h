#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace game {

// On-screen debug lines, set by index.
class DebugTextEvents : public engine::Behaviour {
 public:
  static inline engine::Ref<DebugTextEvents> Instance;
  std::vector<engine::Ref<engine::Text>> debugText;  // set by the scene

  void Awake() override;
  void SetDebugTextContent(size_t index, std::string_view text);
};

}  // namespace game
