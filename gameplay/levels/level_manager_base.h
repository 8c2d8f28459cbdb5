#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/levels/level_differences.h"
#include "gameplay/levels/level_step.h"
#include "gameplay/levels/objectives_panel.h"
#include "gameplay/levels/scene_indices.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

class BabyBoyManager;
class DoorManaging;
class PhoneManaging;

// What the six level managers share: the numbered steps and their acceptance
// rule, the objectives panel, the milestone event, the intro and the level
// end. A level writes its set-up and its step table; see LevelManager for
// its `instance`.
class LevelManagerBase : public engine::Behaviour {
 public:
  // Scene objects that a script shows and hides together.
  using Batch = std::vector<engine::Ref<engine::GameObject>>;
  static constexpr const char* levelProgressPrefKey = "Last_LevelPROG";

  int levelStepCount = 1;
  std::vector<engine::Ref<engine::Text>> allGroups;
  engine::Ref<engine::GameObject> introPanel;
  engine::Ref<engine::GameObject> instructionsPanel;
  engine::Ref<engine::GameObject> levelWinPanel;
  engine::Ref<DoorManaging> kitchenDoor;
  engine::Ref<DoorManaging> changingRoomDoor;
  engine::Ref<DoorManaging> babyRoomDoor;
  engine::Ref<DoorManaging> gamingRoomDoor;
  engine::Ref<DoorManaging> bathroomDoor;
  engine::Ref<DoorManaging> secondRoomDoor;
  engine::Ref<engine::VideoPlayer> tvVideoPlayer;
  engine::Ref<engine::VideoPlayer> gamingVideoPlayer;

  // Levels 1 to 3 have one baby; levels 4 to 6 a boy and a girl.
  engine::Ref<BabyBoyManager> babyController;
  engine::Ref<BabyBoyManager> boyBabyController;
  engine::Ref<BabyBoyManager> girlBabyController;
  // The phone and its recorded messages (levels 1, 3 and 5).
  engine::Ref<PhoneManaging> phoneScript;
  std::vector<std::string> recordedPhoneAudios;
  std::vector<engine::Ref<engine::GameObject>> recordsTextsforUI;
  int phoneRecordIndex = 0;
  bool lastStepTriggered = false;
  engine::Ref<engine::GameObject> goodNightPanel;  // level 6

  // The manager of that level's loaded scene, or null.
  static LevelManagerBase* ForLevel(int level);

  int levelNumber() const { return levelNumber_; }
  // The only entry for milestone reports: acts only on the current step's pair.
  void ValidateMilestone(int group, int stone);
  bool IsCurrentStep(int group, int stone) const;
  // The gaming PC ends levels 3, 4 and 5 here, at their final step, once.
  void TriggerLastSceneStep();
  // The hub's burning oven with the extinguisher; levels 3 and 6 put the fire out.
  virtual void TriggerSpecialEventsThree() {}
  // Scripted events that the house's doors and trigger volumes start; each
  // is the named event of the one level in its comment.
  virtual void WrapUpSpecialTwo() {}                // level 2, trigger volume 2
  virtual void TriggerLevelTwoSpecialThree() {}     // level 2, trigger volume 3
  virtual void TriggerSpecialEventFour() {}         // level 3, a door opened
  virtual void TriggerSpecialScaryEvtOne() {}       // level 4, a door opened
  virtual void TriggerSurprisingMonsterOnOpen() {}  // level 6, a door opened
  virtual void PrepareFinalChaos() {}               // level 6, trigger volume 5
  // Picks that a level takes over: the item is not taken.
  virtual void TriggerLevelTwoSpecialTwo() {}  // level 2, the diaper at step 5
  virtual void TriggerSpecialStuffOne() {}     // level 5, the bottle at step 2
  virtual void TriggerSpecialEventsFive() {}   // level 6, the bottle at step 9
  // A tiger monster killed with the bat moves the level's monster counter.
  virtual void UpdateSpecialMileStoneProgress() {}  // levels 5 and 6, and level 3 at step 10
  virtual void UpdateLastMileStoneProgress() {}     // level 3, at step 11

  void Start() override;

 protected:
  explicit LevelManagerBase(int levelNumber);

  // The level's own set-up on its first frame, after registration.
  virtual void SetUpLevel() = 0;
  // Level 1's first-run tutorial, between the intro card and the objectives.
  virtual std::optional<engine::Routine> IntroTutorial() { return std::nullopt; }
  virtual void RegisterInstance() = 0;

  void RaiseStep() { ++levelStepCount; }
  static void SetShown(const Batch& batch, bool shown);
  void SendMilestoneAnalytics(int group, int stone);
  engine::Routine ShowInstructionsAfterDelay(float delay);
  engine::Routine FinishLevelRoutine();
  // "Level_0N", the level's name in the analytics events.
  std::string LevelName() const;
  // The baby that the frame's intro and last step act on (the boy from level 4).
  BabyBoyManager* MainBaby() const;

  // Step N is steps[N - 1]; filled by the level.
  std::vector<LevelStep> steps;
  ObjectivesPanel panel{allGroups};

 private:
  const LevelDifferences& Differences() const { return DifferencesOfLevel(levelNumber_); }
  void RunIntroExtra(IntroExtra extra);
  void RunEndAction(EndAction action);

  static inline std::array<engine::Ref<LevelManagerBase>, kLevelCount + 1> registered_;
  int levelNumber_;
  int runningStep_ = 0;  // the step whose effects are running
};

}  // namespace game
