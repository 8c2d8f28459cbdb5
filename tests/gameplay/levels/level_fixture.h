#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/level_manager.h"
#include "gameplay/support/player_rig.h"
#include "gameplay/support/prop_doubles.h"
#include "platform/media/animator.h"
#include "platform/ui/text.h"

namespace test {

// A level manager with a step table written by the test.
class FixtureLevel : public game::LevelManager<FixtureLevel> {
 public:
  explicit FixtureLevel(int level) : LevelManager(level) {}

  using LevelManagerBase::panel;
  using LevelManagerBase::RaiseStep;
  using LevelManagerBase::SendMilestoneAnalytics;
  using LevelManagerBase::steps;
  void StartLevelEnd() { StartRoutine(FinishLevelRoutine()); }
  void TriggerSpecialEventsThree() override { ++specialEventsThree; }

  int setUps = 0;
  int specialEventsThree = 0;

 protected:
  void SetUpLevel() override { ++setUps; }
};

// What the level end did, in order, as "<seconds> <what>"; it stops at the
// first scene load and ignores what the unloading of the scene does.
class Timeline {
 public:
  static Timeline& Get();
  void Start();
  void Note(const std::string& what);
  // Takes in the analytics events and sounds made since the last look.
  void Poll();
  void SceneUnloading();
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  void Append(const std::string& what);

  std::vector<std::string> entries_;
  double start_ = 0;
  size_t events_ = 0;
  size_t sounds_ = 0;
  bool stopped_ = false;
  bool unloading_ = false;
};

// Notes when its object is shown or hidden.
class ShowNotes : public engine::Behaviour {
 public:
  std::string label;
  void OnEnable() override { Timeline::Get().Note(label + " shown"); }
  void OnDisable() override { Timeline::Get().Note(label + " hidden"); }
};

struct TimelinePhone : FakePhone {
  void PlayClip(std::string_view clip) override {
    Timeline::Get().Note("phone " + std::string(clip));
  }
};

// A level scene of the fixture manager: the player rig, the panels, eight
// objective groups of three lines, the phone, the babies and the doors.
class LevelScene {
 public:
  LevelScene(World& world, int level);

  // The manager's first frame and the 5 s intro.
  void RunIntro();
  engine::Animator& Animator(int group, int line = -1);
  engine::Text& Text(int group, int line = -1);
  engine::GameObject& Line(int group, int line);

  World& world;
  PlayerRig rig;
  FixtureLevel* manager = nullptr;
  TimelinePhone* phone = nullptr;
  FakeBaby* baby = nullptr;
  FakeBaby* boy = nullptr;
  FakeBaby* girl = nullptr;
  FakeDoor* gamingRoomDoor = nullptr;
  int ratings = 0;
};

}  // namespace test
