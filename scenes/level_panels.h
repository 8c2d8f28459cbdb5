#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {
class Text;
}

namespace game {

// One group of the objectives panel: its header and its lines. Headers after
// the first and the lines that the script shows later start hidden.
struct ObjectiveGroup {
  std::string header;
  std::vector<std::string> lines;
  bool headerShown = false;
  std::vector<bool> linesShown;  // per line; missing entries are hidden
};

// The objectives panel, hidden until the intro shows it; `groups` gets the
// headers in group order, each with its lines as children and every entry
// carrying the animator of the "OnDuty" highlight.
engine::GameObject& BuildObjectivesPanel(engine::Transform& canvas,
                                         const std::vector<ObjectiveGroup>& objectives,
                                         std::vector<engine::Ref<engine::Text>>& groups);

// A full-screen card with a title and a caption; `shown` at load or hidden.
engine::GameObject& BuildCard(engine::Transform& canvas, const char* name, const std::string& title,
                              const std::string& caption, bool shown);

// A caption along the bottom of the screen, hidden at load.
engine::GameObject& BuildCaption(engine::Transform& canvas, const char* name,
                                 const std::string& text);

}  // namespace game
