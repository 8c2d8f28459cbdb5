#pragma once

#include <vector>

#include "gameplay/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/math/math.h"

namespace game {

class BabyChairManaging;
class BigBedManaging;
class DiaperManaging;
class LightSwitcherManaging;

// Level 2: a first wave of monsters in the kitchen, a monster that snatches
// the diaper and hides it under the big bed, a jump scare on the way to bed,
// and an evening on the sofa.
class SceneTwoManager : public LevelManager<SceneTwoManager> {
 public:
  engine::Ref<BabyChairManaging> babyChairScript;
  engine::Ref<BigBedManaging> bigBed;
  engine::Ref<DiaperManaging> diaperScripto;
  engine::Ref<LightSwitcherManaging> kitchenLights;
  std::vector<engine::Ref<engine::GameObject>> batchOneSpawn;
  std::vector<engine::Ref<engine::GameObject>> batchTwoSpawn;  // monsters
  engine::Ref<engine::GameObject> thirdMonster;                // the diaper thief
  engine::Ref<engine::GameObject> fourthMonster;               // under the big bed
  engine::Ref<engine::GameObject> fifthMonster;                // the jump scare
  bool specialThreeDone = false;

  engine::Vector3 diaperUnderBedPosition{-3.27f, 2.65f, -0.29f};
  engine::Vector3 scareBabyPosition{1.14f, -0.1f, 3.75f};
  engine::Vector3 scareBabyRotation{0.0f, -90.0f, 0.0f};
  engine::Vector3 scareMonsterLocalPosition{0.0f, -0.323f, 1.123f};

  SceneTwoManager();

  void TriggerLevelTwoSpecialTwo() override;
  void WrapUpSpecialTwo() override;
  void TriggerLevelTwoSpecialThree() override;

 protected:
  void SetUpLevel() override;

 private:
  void FillSteps();
  void StartFirstHorrorWave();
  engine::Routine SpecialTwoRoutine();
  engine::Routine ClearScareRoutine();
};

}  // namespace game
