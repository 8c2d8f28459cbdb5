#pragma once

#include <vector>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace game {

class BabyChairManaging;
class FeedMeMeshManaging;
class LightSwitcherManaging;
class MilkBottleManaging;
class SofaManaging;

// Level 4: two babies, a boy who wanders off to the bathroom and the second
// room, a girl who wants her milk twice, the kitchen shut on the player, and a
// tiger behind a door.
class LevelFourManager : public LevelManager<LevelFourManager> {
 public:
  bool scaryEventOneDone = false;
  engine::Ref<SofaManaging> sofaScript;
  engine::Ref<BabyChairManaging> babyChairScript;
  engine::Ref<MilkBottleManaging> secondaryMilkBottle;
  std::vector<engine::Ref<FeedMeMeshManaging>> FeedMeshManagersList;
  engine::Ref<LightSwitcherManaging> kitchenLightsSwitcher;
  engine::Ref<LightSwitcherManaging> mainAreaLightsSwitcher;
  engine::Ref<engine::GameObject> firstTigerSpawn;

  LevelFourManager();

  // The tiger jump scare, once; a door opened at step 15 calls it.
  void TriggerSpecialScaryEvtOne() override;

 protected:
  void SetUpLevel() override;

 private:
  void FillSteps();
  void MoveBoyToBathroom();
  void MoveBoyToSecondRoom();
  void StartGirlFeedMeEvent();
  void ShutKitchen();
  void HideFeedMeSigns();
  // Takes the boy out of the player's arms and off his place before a scripted move.
  void LiftBoy();
  engine::Routine EndTigerScareRoutine();
};

}  // namespace game
