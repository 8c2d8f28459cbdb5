#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class BaseballBatManaging;
class DiaperManaging;
class FeedMeMeshManaging;
class LightSwitcherManaging;
class MilkBottleManaging;
class SofaManaging;

// Level 5: the phone message, the kitchen ambush on the first try for the
// bottle, both babies taken while the player hunts five hidden tigers with
// the bat, then the girl fed, changed and spirited off to her crib, and the
// boy back in front of the TV.
class SceneFiveManager : public LevelManager<SceneFiveManager> {
 public:
  int specialMilestoneRemaining = 5;
  engine::Ref<BabyChairManaging> babyChairScript;
  engine::Ref<BabyBedManaging> babyBedScript;
  engine::Ref<SofaManaging> sofaScript;
  engine::Ref<MilkBottleManaging> milkBottleScript;
  engine::Ref<DiaperManaging> diaperScript;
  engine::Ref<BaseballBatManaging> baseballBatScript;
  engine::Ref<LightSwitcherManaging> kitchenLightSwitcher;
  std::vector<engine::Ref<FeedMeMeshManaging>> FeedMeshManagersList;
  Batch allStuffToDeactivate;
  engine::Ref<engine::GameObject> weGotYourBabiesCanvas;
  std::vector<engine::Ref<engine::ParticleSystem>> disappearVFXs;
  engine::Ref<engine::GameObject> firstTigerSpawn;
  Batch batchTwoSpawn;
  engine::Ref<engine::GameObject> thirdTigerSpawn;

  SceneFiveManager();

  // The kitchen ambush; the bottle picked at step 2 calls it instead of being taken.
  void TriggerSpecialStuffOne() override;
  // One tiger defeated; counts only at step 7.
  void UpdateSpecialMileStoneProgress() override;

 protected:
  void SetUpLevel() override;

 private:
  void FillSteps();
  engine::Routine PhoneCallRoutine();
  void TakeBabiesAway();
  void ReturnBabiesHome();
  void SendGirlToBed();
  void WakeTheTigers();
  void SetCounterText(const std::string& text);
  void ShowFeedMeSigns(bool shown);
};

}  // namespace game
