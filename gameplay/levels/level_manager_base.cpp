/*
 * Drives a level from its intro to its end, for level classes that supply the steps and the
 * set-up. Start registers the manager, sets the level up and starts the delayed intro. From then
 * on reported pairs go through ValidateMilestone, which runs the current step's effects and moves
 * the level on, and ignores pairs of other steps. In levels with a final step,
 * TriggerLastSceneStep starts FinishLevelRoutine once that step is current, and the routine plays
 * the level's list of end steps.
 */
#include "gameplay/levels/level_manager_base.h"

#include <map>
#include <utility>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/interaction/service_requests.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/phone_managing.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/storage/player_prefs.h"

namespace game {

LevelManagerBase::LevelManagerBase(int levelNumber) : levelNumber_(levelNumber) {}

LevelManagerBase* LevelManagerBase::ForLevel(int level) {
  // The level number is used directly as the index, without subtracting one.
  if (level < 1 || level > kLevelCount) return nullptr;
  return registered_[level].get();
}

void LevelManagerBase::Start() {
  RegisterInstance();
  // The first manager of a level keeps the slot; a second one doesn't replace it while the first
  // exists.
  if (levelNumber_ >= 1 && levelNumber_ <= kLevelCount && !registered_[levelNumber_]) {
    registered_[levelNumber_] = this;
  }
  SetUpLevel();
  StartRoutine(ShowInstructionsAfterDelay(5.0f));
}

bool LevelManagerBase::IsCurrentStep(int group, int stone) const {
  // Steps count from 1. Level 4 lists 15 pairs, so at step 16 this gives false for any pair, and
  // ValidateMilestone can complete nothing more.
  if (levelStepCount < 1 || levelStepCount > static_cast<int>(steps.size())) return false;
  return steps[levelStepCount - 1].pair == MilestonePair{group, stone};
}

void LevelManagerBase::ValidateMilestone(int group, int stone) {
  // A step's own effects may report its pair again before the raise; that completes nothing.
  if (!IsCurrentStep(group, stone) || levelStepCount == runningStep_) return;
  // This is a reference into `steps` and is read again after the effects, so effects must not add
  // or remove steps.
  const LevelStep& step = steps[levelStepCount - 1];
  // Effects may complete another step inside this call: level 4's step 3 raises the count to 4
  // itself, and a report of step 4's pair would then pass the guard. Saving the outer value lets
  // that inner call put 3 back when it ends.
  const int outer = std::exchange(runningStep_, levelStepCount);
  if (step.effects) step.effects();
  runningStep_ = outer;
  if (step.closesItself) return;
  RaiseStep();
  SendMilestoneAnalytics(group, stone);
}

void LevelManagerBase::SendMilestoneAnalytics(int group, int stone) {
  engine::EngineAnalytics::CustomEvent(
      "Milestones_0" + std::to_string(levelNumber_),
      {{"Scene", LevelName()}, {"groupIndex", group}, {"stoneIndex", stone}});
}

std::string LevelManagerBase::LevelName() const {
  return "Level_0" + std::to_string(levelNumber_);
}

BabyBoyManager* LevelManagerBase::MainBaby() const {
  return (levelNumber_ <= 3 ? babyController : boyBabyController).get();
}

void LevelManagerBase::TriggerLastSceneStep() {
  const LevelDifferences& level = Differences();
  // The step count doesn't move here, so without lastStepTriggered a repeated call would start the
  // level end twice.
  if (level.finalStep == 0 || lastStepTriggered || levelStepCount != level.finalStep) return;
  lastStepTriggered = true;
  if (BabyBoyManager* baby = MainBaby()) baby->gameObject().SetActive(false);
  if (level.finalStepBlocksPlayer && PlayerController::instance) {
    PlayerController::instance->blockPlayer = true;
  }
  if (InteractionManager::instance) InteractionManager::instance->DeactivateStandUpButton();
  StartRoutine(FinishLevelRoutine());
}

engine::Routine LevelManagerBase::ShowInstructionsAfterDelay(float delay) {
  co_await engine::WaitSeconds(delay);
  introPanel->SetActive(false);
  // A level without a tutorial returns an empty optional; otherwise the instructions wait until
  // the tutorial has finished.
  if (std::optional<engine::Routine> tutorial = IntroTutorial()) co_await std::move(*tutorial);
  instructionsPanel->SetActive(true);
  if (Differences().litAtIntro == IntroLight::Header0) {
    panel.LightHeader(0);
  } else {
    panel.Light(0, 0);
  }
  for (IntroExtra extra : Differences().introExtras) RunIntroExtra(extra);
  // Sent only after the delay and any tutorial, so a level left during its intro reports no start.
  engine::EngineAnalytics::LevelStart(LevelName());
}

void LevelManagerBase::RunIntroExtra(IntroExtra extra) {
  switch (extra) {
    case IntroExtra::RingPhone:
      phoneScript->ControlPhoneRing(true);
      break;
    case IntroExtra::CryAtBabyHead:
      engine::AudioToolkit::PlayAt("BabyCry", MainBaby()->headRigTR->position());
      break;
    case IntroExtra::BabyStayOnGround:
      MainBaby()->ActivateAnAnimState("StayOnGround");
      break;
    case IntroExtra::LockGamingRoomDoor:
      gamingRoomDoor->isLocked = true;
      break;
    case IntroExtra::CryOnGirlHead:
      engine::AudioToolkit::PlayOn("BabyCry", *girlBabyController->headRigTR);
      break;
  }
}

engine::Routine LevelManagerBase::FinishLevelRoutine() {
  // Actions between two waits run without a pause: level 1 shows the panel, stores progress and
  // reports completion together, then asks for the rating and loads five seconds later.
  for (const EndStep& step : Differences().levelEnd) {
    if (step.action == EndAction::Wait) {
      co_await engine::WaitSeconds(step.seconds);
    } else {
      RunEndAction(step.action);
    }
  }
}

void LevelManagerBase::RunEndAction(EndAction action) {
  switch (action) {
    // FinishLevelRoutine handles waits itself, since this plain function can't suspend.
    case EndAction::Wait:
      break;
    case EndAction::ShowWinPanel:
      levelWinPanel->SetActive(true);
      break;
    case EndAction::StoreProgress:
      engine::PlayerPrefs::SetInt(levelProgressPrefKey, Differences().storedProgress);
      break;
    case EndAction::LevelComplete:
      engine::EngineAnalytics::LevelComplete(LevelName());
      break;
    case EndAction::RequestRating:
      ServiceRequests::requestGameRating.Send();
      break;
    case EndAction::LoadNextLevel: {
      // A stored value outside the levels would index past the build; it goes to the menu.
      const int stored = engine::PlayerPrefs::GetInt(levelProgressPrefKey, 0);
      // Level 1 stores 2, so index 3 is loaded; with nothing stored the default 0 leads to the
      // menu.
      engine::SceneManager::LoadScene(stored >= 1 && stored <= kLevelCount ? stored + 1
                                                                           : kMainMenuBuildIndex);
      break;
    }
    case EndAction::LoadMainMenu:
      engine::SceneManager::LoadScene(kMainMenuBuildIndex);
      break;
    case EndAction::PlayDoorOpen:
      engine::AudioToolkit::Play("DoorOPEN");
      break;
    case EndAction::PlayPhoneMessage:
      // A bad index costs only the message: the level end goes on with its next step.
      if (phoneRecordIndex < 0 ||
          phoneRecordIndex >= static_cast<int>(recordedPhoneAudios.size())) {
        engine::Log::Error("No recorded phone message " + std::to_string(phoneRecordIndex));
        break;
      }
      phoneScript->PlayClip(recordedPhoneAudios[phoneRecordIndex]);
      break;
    case EndAction::CloseFinalGroup:
      panel.CloseGroup(7);
      break;
    case EndAction::HideInstructions:
      instructionsPanel->SetActive(false);
      break;
    case EndAction::ShowGoodNight:
      goodNightPanel->SetActive(true);
      break;
    case EndAction::HideGoodNight:
      goodNightPanel->SetActive(false);
      break;
  }
}

void LevelManagerBase::SetShown(const Batch& batch, bool shown) {
  for (const engine::Ref<engine::GameObject>& object : batch) {
    // Empty references are skipped, so a batch may have gaps.
    if (object) object->SetActive(shown);
  }
}

}  // namespace game
