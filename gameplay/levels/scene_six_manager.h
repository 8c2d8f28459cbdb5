#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class BaseballBatManaging;
class ExtinguisherManaging;
class FeedMeMeshManaging;
class LightSwitcherManaging;
class MagicOrbManaging;
class MilkBottleManaging;
class OvenManaging;
class SofaManaging;
class TlajaManaging;

// Level 6: the crying girl moved to the high chair, the kitchen fire and the
// extinguisher, the girl's scare and the magic wand, the ritual around the
// boy, a tiger behind a door, and the final scare before the good-night screen.
class SceneSixManager : public LevelManager<SceneSixManager> {
 public:
  int specialMilestoneRemaining = 5;
  bool specialEventsThreeTriggered = false;
  bool surpriseMonsterTriggered = false;
  engine::Ref<BabyBedManaging> babyBedScript;
  engine::Ref<BabyChairManaging> babyChairScript;
  engine::Ref<SofaManaging> sofaScript;
  engine::Ref<OvenManaging> ovenScript;
  engine::Ref<TlajaManaging> bigTlajaScript;
  engine::Ref<MilkBottleManaging> milkBottleScript;
  engine::Ref<ExtinguisherManaging> fireExtinguisher;
  engine::Ref<MagicOrbManaging> magicOrbScript;
  engine::Ref<BaseballBatManaging> baseballBatScript;
  engine::Ref<LightSwitcherManaging> kitchenLightsSwitcher;
  engine::Ref<LightSwitcherManaging> babyRoomLightSwitcher;
  std::vector<engine::Ref<engine::Light>> livingRoomLights;
  engine::Ref<engine::Light> specialKitchenLight;
  Batch babyRoomRedLights;
  Batch kitchenTableChairs;
  engine::Ref<engine::ParticleSystem> levelFOGVFX;
  engine::Ref<engine::ParticleSystem> ritualFireVFX;
  std::vector<engine::Ref<FeedMeMeshManaging>> FeedMeshManagersList;
  engine::Ref<engine::GameObject> firstTigerSpawn;
  Batch secondBatchSpawn;
  Batch thirdBatchSpawn;

  SceneSixManager();

  // The extinguisher on the burning oven; acts once, at step 7.
  void TriggerSpecialEventsThree() override;
  // The bottle taken at step 9, in place of the pick.
  void TriggerSpecialEventsFive() override;
  // Any door opened at step 14; once.
  void TriggerSurprisingMonsterOnOpen() override;
  // Trigger volume 5 at step 17; each time.
  void PrepareFinalChaos() override;
  // One ritual monster defeated; counts at step 15 only.
  void UpdateSpecialMileStoneProgress() override;

 protected:
  void SetUpLevel() override;

 private:
  void FillSteps();
  void PutGirlOnHighChair();
  void RevealMilkBottle();
  void FreeTheGirl();
  void DestroyOrbAndDropGirl();
  void StartRitual();
  void HealBabyBoy();
  void SetLivingRoomLightIntensity(float intensity);
  void SetCounterText(const std::string& text);
  void TriggerFinalScare();
  void DestroyTheOrb();
  engine::Routine KitchenFireRoutine();
  engine::Routine ExtinguishFireRoutine();
  engine::Routine SpecialEventFiveRoutine();
  engine::Routine RemoveSurpriseMonsterRoutine();
};

}  // namespace game
