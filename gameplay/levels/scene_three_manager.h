/*
 * Declares the manager of level 3, which joins the scene's props, lights and object batches to the
 * level's scripted events. The public references are the objects that the script works on, while
 * the flags and counters hold its progress. Outside calls arrive through the overrides, and work
 * that has to wait runs in the private routines.
 */
#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class Light;
}

namespace game {

// The props are held only through engine::Ref, so their names are enough here; a source file that
// uses their members has to include their headers.
class BabyBedManaging;
class BabyChairManaging;
class BaseballBatManaging;
class ExtinguisherManaging;
class LightSwitcherManaging;
class OvenManaging;
class SofaManaging;

// Level 3: the bear toy, the sofa, the phone call that sets the oven on fire,
// the extinguisher, the tiger jump scare, nine tigers and the ritual.
class SceneThreeManager : public LevelManager<SceneThreeManager> {
 public:
  int specialMilestoneRemaining = 9;
  int lastMilestoneRemaining = 5;
  // Neither flag is static, so a newly created manager starts with both events not yet done.
  bool specialEventsThreeTriggered = false;
  bool specialEventFourDone = false;
  engine::Ref<engine::GameObject> levelBearToy;
  engine::Ref<BabyBedManaging> babyBedScript;
  engine::Ref<BabyChairManaging> outOfHouseChair;
  engine::Ref<SofaManaging> sofaScripto;
  engine::Ref<OvenManaging> ovenScript;
  engine::Ref<ExtinguisherManaging> fireExtinguisher;
  engine::Ref<BaseballBatManaging> baseballBat;
  engine::Ref<LightSwitcherManaging> kitchenRoomLightsSwitcher;
  engine::Ref<LightSwitcherManaging> mainAreaLightSwitcher;
  std::vector<engine::Ref<engine::Light>> kitchenLights;
  std::vector<engine::Ref<engine::Light>> livingRoomLights;
  engine::Ref<engine::GameObject> wallTagsCanvas;
  engine::Ref<engine::GameObject> lastFireVFX;
  engine::Ref<engine::GameObject> specialRitualSpotLight;
  Batch stuffToDeactivate;
  engine::Ref<engine::GameObject> chaosedFurnitures;
  Batch batchOneSpawn;
  Batch batchTwoSpawn;
  Batch batchThreeSpawn;
  Batch batchFourSpawn;

  SceneThreeManager();

  // These override functions of the base, so a caller that knows only the base type reaches them;
  // a changed signature no longer compiles.
  void TriggerSpecialEventsThree() override;
  void TriggerSpecialEventFour() override;
  void UpdateSpecialMileStoneProgress() override;
  void UpdateLastMileStoneProgress() override;
  void ChaosUpTheLevelFurnitures();

 protected:
  void SetUpLevel() override;

 private:
  void FillSteps();
  void RelocateBabyAndBearToy();
  engine::Routine RelocateBabyAfterDelayRoutine();
  engine::Routine PhoneMessageRoutine();
  engine::Routine ExtinguishFireRoutine();
  engine::Routine EndSpecialEventFourRoutine();
  void StartRitualScene();
  void LayTheRitualBaby();
  void BlockPlayer(bool blocked);
  void SetCounterLine(int line, const std::string& text);
};

}  // namespace game
