#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The objectives panel of a level: header g is groups[g]; its children are
// the group's lines. Headers and lines carry a text and an animator whose
// "OnDuty" flag plays the highlight of the current objective.
class ObjectivesPanel {
 public:
  explicit ObjectivesPanel(const std::vector<engine::Ref<engine::Text>>& groups)
      : groups_(groups) {}

  void Activate(int group, int line);
  void Light(int group, int line);
  void Complete(int group, int line);
  void Hide(int group, int line);
  void CompleteHeader(int group);
  void LightHeader(int group);
  // Hides the listed lines (every line when none are listed), then completes the header.
  void CloseGroup(int group, std::vector<int> lines = {});
  void OpenGroup(int group);

 private:
  engine::Transform* Header(int group) const;
  engine::Transform* Line(int group, int line) const;

  const std::vector<engine::Ref<engine::Text>>& groups_;
};

}  // namespace game
