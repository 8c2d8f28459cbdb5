#pragma once

#include <vector>

#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/level_step.h"
#include "gameplay/support/player_rig.h"
#include "gameplay/support/prop_doubles.h"
#include "platform/media/camera.h"

namespace test {

// A level manager for the tests of the props: its steps await the pairs that
// a test gives, and the scripted events that props start are written to the
// shared journal as "Level.<event>".
class PropLevel : public game::LevelManager<PropLevel> {
 public:
  explicit PropLevel(int level) : LevelManager(level) {}

  // From `step` on, the steps await `pairs` in order; the level waits at `step`.
  void AwaitAtStep(int step, const std::vector<game::MilestonePair>& pairs);
  void AwaitPairs(const std::vector<game::MilestonePair>& pairs) { AwaitAtStep(1, pairs); }

  std::vector<game::MilestonePair> accepted;

  void WrapUpSpecialTwo() override { NoteCall("Level.WrapUpSpecialTwo"); }
  void TriggerLevelTwoSpecialThree() override { NoteCall("Level.TriggerLevelTwoSpecialThree"); }
  void TriggerSpecialEventFour() override { NoteCall("Level.TriggerSpecialEventFour"); }
  void TriggerSpecialScaryEvtOne() override { NoteCall("Level.TriggerSpecialScaryEvtOne"); }
  void TriggerSurprisingMonsterOnOpen() override {
    NoteCall("Level.TriggerSurprisingMonsterOnOpen");
  }
  void PrepareFinalChaos() override { NoteCall("Level.PrepareFinalChaos"); }
  void TriggerLevelTwoSpecialTwo() override { NoteCall("Level.TriggerLevelTwoSpecialTwo"); }
  void TriggerSpecialStuffOne() override { NoteCall("Level.TriggerSpecialStuffOne"); }
  void TriggerSpecialEventsFive() override { NoteCall("Level.TriggerSpecialEventsFive"); }

 protected:
  void SetUpLevel() override {}
};

// A level scene for the props: the player rig with its camera, and the
// level's manager with what its intro uses, past its first frame. The
// journal, the sounds and the random numbers start afresh.
class PropScene {
 public:
  PropScene(World& world, int level);

  World& world;
  PlayerRig rig;
  engine::Camera* camera = nullptr;
  PropLevel* level = nullptr;
  FakeBaby* baby = nullptr;
};

}  // namespace test
