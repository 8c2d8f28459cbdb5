#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/level_step.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/math/math.h"

namespace engine {
class AudioSource;
}

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class LightSwitcherManaging;

// Level 1: the phone message, feeding and changing the baby, bedtime, and the
// two scares around the gaming PC.
class SceneOneManager : public LevelManager<SceneOneManager> {
 public:
  static constexpr const char* tutorialWatchedPrefKey = "watched_tut";

  engine::Ref<LightSwitcherManaging> babyBedroomLights;
  engine::Ref<BabyChairManaging> babyChairScript;
  engine::Ref<BabyBedManaging> babyBedScript;
  std::vector<engine::Ref<engine::GameObject>> batchOneSpawn;
  std::vector<engine::Ref<engine::GameObject>> batchTwoSpawn;
  engine::Vector3 eventOneBabyPosition{1.85f, 2.5f, 3.65f};
  engine::Vector3 eventOneBabyRotation{0.0f, -90.0f, 180.0f};
  engine::Vector3 eventTwoBabyPosition{-1.39f, 0.135f, 2.45f};
  engine::Vector3 eventTwoBabyRotation{0.0f, 180.0f, 0.0f};
  engine::Ref<engine::GameObject> tutorialPanel;
  engine::Ref<engine::AudioSource> tutorialAudioPlayer;

  SceneOneManager();

  // The first scare: the first diaper pick at step 5 calls it before the pick completes.
  void TriggerLevelOneSpecialEventOne();
  // The second scare, run by step 12.
  void TriggerLevelOneSpecialEventTwo();

 protected:
  void SetUpLevel() override;
  std::optional<engine::Routine> IntroTutorial() override;

 private:
  void FillSteps();
  LevelStep RaisedStep(MilestonePair pair, std::function<void()> before,
                       std::function<void()> after);
  engine::Routine TutorialRoutine();
  engine::Routine PhoneRecordRoutine(int group, int stone, float delay);
  void ShowHeader(int group);
};

}  // namespace game
