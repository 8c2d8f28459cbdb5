/*
 * Turns group and line numbers into scene transforms and switches their game objects, animators
 * and texts. Header and Line log an error and give null for a number that does not exist, and the
 * helpers skip null, so a wrong number leaves that entry unchanged. No progress is kept here: the
 * state lives in the scene objects, and the level scripts choose the order of calls.
 */
#include "gameplay/levels/objectives_panel.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/math/color.h"
#include "platform/media/animator.h"
#include "platform/ui/text.h"

namespace game {
namespace {

constexpr const char* kOnDuty = "OnDuty";

void SetOnDuty(engine::Transform* entry) {
  if (!entry) return;
  if (auto* animator = entry->GetComponent<engine::Animator>()) animator->SetBool(kOnDuty, true);
}

// A finished objective stops its highlight by losing its animator; "OnDuty" stays set.
void MarkComplete(engine::Transform* entry) {
  if (!entry) return;
  if (auto* animator = entry->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  if (auto* text = entry->GetComponent<engine::Text>()) {
    // The suffix is appended, so complete an entry once; a second call would add it again.
    text->text += " (Complete)";
    text->color = engine::Color::Green();
  }
}

void SetShown(engine::Transform* entry, bool shown) {
  if (entry) entry->gameObject().SetActive(shown);
}

}  // namespace

engine::Transform* ObjectivesPanel::Header(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size()) || !groups_[group]) {
    engine::Log::Error("Objectives panel has no group " + std::to_string(group));
    return nullptr;
  }
  return &groups_[group]->transform();
}

engine::Transform* ObjectivesPanel::Line(int group, int line) const {
  engine::Transform* header = Header(group);
  if (!header) return nullptr;
  if (line < 0 || line >= header->childCount()) {
    engine::Log::Error("Objectives group " + std::to_string(group) + " has no line " +
                       std::to_string(line));
    return nullptr;
  }
  return &header->GetChild(line);
}

void ObjectivesPanel::Activate(int group, int line) {
  SetShown(Line(group, line), true);
  SetOnDuty(Line(group, line));
}

void ObjectivesPanel::Light(int group, int line) {
  SetOnDuty(Line(group, line));
}

void ObjectivesPanel::Complete(int group, int line) {
  MarkComplete(Line(group, line));
}

void ObjectivesPanel::Hide(int group, int line) {
  SetShown(Line(group, line), false);
}

void ObjectivesPanel::CompleteHeader(int group) {
  MarkComplete(Header(group));
}

void ObjectivesPanel::LightHeader(int group) {
  SetOnDuty(Header(group));
}

// The list is taken by value because an empty one is filled here: with four children it becomes 0,
// 1, 2, 3. The header itself stays visible, marked complete.
void ObjectivesPanel::CloseGroup(int group, std::vector<int> lines) {
  if (lines.empty()) {
    if (engine::Transform* header = Header(group)) {
      for (int i = 0; i < header->childCount(); ++i) lines.push_back(i);
    }
  }
  for (int line : lines) Hide(group, line);
  CompleteHeader(group);
}

void ObjectivesPanel::OpenGroup(int group) {
  SetShown(Header(group), true);
  Light(group, 0);
}

}  // namespace game
