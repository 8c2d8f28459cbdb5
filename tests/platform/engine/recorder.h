/*
 * Lets a test compare the order of lifecycle hooks across objects with one expected list, since
 * several recorders can append to the same journal.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace test {

// Writes every hook it gets into a shared journal as "<label>.<hook>".
class Recorder : public engine::Behaviour {
 public:
  // Not owned: the vector must outlive the component, whose OnDestroy writes to it too.
  std::vector<std::string>* journal = nullptr;
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
};

inline Recorder& AddRecorder(engine::GameObject& go, std::vector<std::string>& journal,
                             std::string label) {
  // Hooks that run inside AddComponent find journal still null and leave no entry.
  auto& r = go.AddComponent<Recorder>();
  r.journal = &journal;
  r.label = std::move(label);
  return r;
}

}  // namespace test
