/*
 * Keeps the first instance to wake as the shared one and writes text to its lines.
 */
#include "services/startup/debug_text_events.h"

#include <string>

#include "platform/engine/log.h"

namespace game {

void DebugTextEvents::Awake() {
  if (!Instance) Instance = this;
}

void DebugTextEvents::SetDebugTextContent(size_t index, std::string_view text) {
  // An index past the end and an unset reference both end as null.
  engine::Text* line = index < debugText.size() ? debugText[index].get() : nullptr;
  if (!line) {
    engine::Log::Warning("debug text: no line " + std::to_string(index));
    return;
  }
  line->text = text;
}

}  // namespace game
