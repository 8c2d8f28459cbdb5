/*
 * Runs level 1 as a table of seventeen steps, from the phone message to the level end. Most steps
 * react to one reported pair, while those built by RaisedStep go on after the step number has
 * moved, which lets one report complete two steps in a row. Set-up seats the baby, and the
 * routines block the player while the tutorial or the phone message plays. The two special events
 * move the baby and show batches of scene objects.
 */
#include "gameplay/levels/scene_one_manager.h"

#include <functional>
#include <utility>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_hints.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/phone_managing.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/audio_source.h"
#include "platform/media/video_player.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace game {
namespace {

constexpr int kLevel = 1;
constexpr float kTutorialSeconds = 7.0f;
constexpr float kPhoneMessageSeconds = 9.0f;

}  // namespace

SceneOneManager::SceneOneManager() : LevelManager(kLevel) {
  FillSteps();
}

// A step whose effects go on after the raise, before its own event: a chained
// pair's event is then sent first.
LevelStep SceneOneManager::RaisedStep(MilestonePair pair, std::function<void()> before,
                                      std::function<void()> after) {
  // The closing true leaves the raise and the event to these effects. The raise must come before
  // after(), because a chained pair is accepted only at its own step. With (2, 1) at step 5, the
  // raise makes step 6 current, (2, 2) then matches and moves the level to step 7, and the event
  // for (2, 1) goes out last.
  return {pair,
          [this, pair, before = std::move(before), after = std::move(after)] {
            before();
            RaiseStep();
            after();
            SendMilestoneAnalytics(pair.group, pair.stone);
          },
          true};
}

void SceneOneManager::FillSteps() {
  steps = {
      // Completed by the message routine 9 s later.
      {{0, 0}, [this] { StartRoutine(PhoneRecordRoutine(0, 0, kPhoneMessageSeconds)); }, true},
      {{1, 0},
       [this] {
         panel.Complete(1, 0);
         panel.Activate(1, 1);
         babyController->isHungry = true;
       }},
      {{1, 1},
       [this] {
         panel.Hide(1, 0);
         panel.Hide(1, 1);
         panel.CompleteHeader(1);
         panel.OpenGroup(2);
       }},
      {{2, 0},
       [this] {
         panel.Complete(2, 0);
         panel.Activate(2, 1);
       }},
      RaisedStep(
          {2, 1}, [this] { panel.Complete(2, 1); }, [this] { ValidateMilestone(2, 2); }),
      {{2, 2}, [this] { panel.Activate(2, 3); }},
      RaisedStep(
          {2, 3},
          [this] {
            BabyBoyManager& baby = *babyController;
            baby.ActivateAFaceExpression(FaceExpression::Angry);
            engine::AudioToolkit::PlayOn("BabyLaugh", *baby.headRigTR);
            panel.Complete(2, 3);
            panel.Activate(2, 4);
            baby.ActivateAFaceExpression(FaceExpression::normalSmile);
          },
          [this] {
            // Hides the batch that TriggerLevelOneSpecialEventOne shows.
            SetShown(batchOneSpawn, false);
            // Step 8 is current by now, so this completes it at once: a single report of (2, 3)
            // takes the level from step 7 to step 9 and opens group 3.
            ValidateMilestone(2, 4);
          }),
      {{2, 4},
       [this] {
         babyController->ActivateAFaceExpression(FaceExpression::bigSmile);
         panel.CloseGroup(2);
         panel.OpenGroup(3);
       }},
      {{3, 0},
       [this] {
         panel.Complete(3, 0);
         panel.Activate(3, 1);
         babyController->ControlRigTargetFollower(0.0f);
       }},
      {{3, 1},
       [this] {
         panel.Complete(3, 1);
         panel.Activate(3, 2);
         LevelHints::Check(3, 1);
       }},
      RaisedStep(
          {3, 2},
          [this] {
            panel.CloseGroup(3);
            panel.OpenGroup(4);
          },
          [this] {
            gamingVideoPlayer->Stop();
            gamingVideoPlayer->Play();
            babyController->ControlRigTargetFollower(1.0f);
            LevelHints::Check(3, 2);
          }),
      RaisedStep(
          {4, 0},
          [this] {
            panel.CloseGroup(4);
            // The header itself is lit here in place of its first line, which is why OpenGroup is
            // not used.
            ShowHeader(5);
            panel.LightHeader(5);
          },
          [this] {
            // Step 13 is already current when the event runs, so a pair reported during it is
            // checked against (5, 0).
            TriggerLevelOneSpecialEventTwo();
            LevelHints::Check(4, 0);
          }),
      RaisedStep(
          {5, 0},
          [this] {
            panel.CompleteHeader(5);
            ShowHeader(6);
            panel.LightHeader(6);
          },
          [] { LevelHints::Check(5, 0); }),
      {{6, 0},
       [this] {
         panel.Complete(6, 0);
         panel.Activate(6, 1);
         LevelHints::Check(6, 0);
         babyController->ControlRigTargetFollower(0.0f);
       }},
      {{6, 1},
       [this] {
         panel.Complete(6, 1);
         panel.Activate(6, 2);
       }},
      {{6, 2},
       [this] {
         panel.CloseGroup(6);
         panel.OpenGroup(7);
       }},
      // The level end starts after the step's own event.
      {{7, 0},
       [this] {
         panel.CloseGroup(7);
         // The raise to 18 goes past the last entry of the table, so no step is left for a later
         // report to match.
         RaiseStep();
         SendMilestoneAnalytics(7, 0);
         StartRoutine(FinishLevelRoutine());
       },
       true},
  };
}

// The phone group's header is lit at once, as step 1 waits for the pair (0, 0).
void SceneOneManager::SetUpLevel() {
  panel.LightHeader(0);
  babyChairScript->PutDownTheBaby(*babyController);
  babyController->DeclareBabyOnChair(*babyChairScript);
}

std::optional<engine::Routine> SceneOneManager::IntroTutorial() {
  // The key's presence decides, not its value; an empty result means that no tutorial runs.
  if (engine::PlayerPrefs::HasKey(tutorialWatchedPrefKey)) return std::nullopt;
  return TutorialRoutine();
}

// The key is written after the full 7 seconds, so a tutorial cut short by leaving the level is
// shown again next time.
engine::Routine SceneOneManager::TutorialRoutine() {
  PlayerController::instance->blockPlayer = true;
  tutorialPanel->SetActive(true);
  tutorialAudioPlayer->Play();
  co_await engine::WaitSeconds(kTutorialSeconds);
  tutorialPanel->SetActive(false);
  PlayerController::instance->blockPlayer = false;
  engine::PlayerPrefs::SetInt(tutorialWatchedPrefKey, 1);
}

engine::Routine SceneOneManager::PhoneRecordRoutine(int group, int stone, float delay) {
  // Step 1 is still current when its own effects start this routine, as the raise comes after the
  // wait. Another pair or a later step ends the routine before the player is blocked.
  if (group != 0 || stone != 0 || levelStepCount != 1) co_return;
  PlayerController::instance->blockPlayer = true;
  phoneScript->PlayClip(recordedPhoneAudios.at(phoneRecordIndex));
  recordsTextsforUI.at(phoneRecordIndex)->SetActive(true);
  co_await engine::WaitSeconds(delay);
  PlayerController::instance->blockPlayer = false;
  panel.CompleteHeader(0);
  panel.OpenGroup(1);
  RaiseStep();
  // The caption is hidden before the index moves on; the other way round, the lookup would find
  // the next caption and leave this one on screen.
  recordsTextsforUI.at(phoneRecordIndex)->SetActive(false);
  ++phoneRecordIndex;
  SendMilestoneAnalytics(group, stone);
}

// Puts the baby at the event's position with the ragdoll off and shows the first batch, which
// stays until step 7 hides it. The step number is not touched here.
void SceneOneManager::TriggerLevelOneSpecialEventOne() {
  BabyBoyManager& baby = *babyController;
  baby.DeactivateRagdollMode();
  baby.transform().SetPositionAndRotation(eventOneBabyPosition,
                                          engine::Euler(eventOneBabyRotation));
  baby.ActivateAnAnimState("StayOnGround");
  baby.ActivateAFaceExpression(FaceExpression::Angry);
  engine::AudioToolkit::Play("SuperNaturalSFX");
  SetShown(batchOneSpawn, true);
  baby.MakeTheBabyFart(false);
  // The toolkit stops at once; it has no fade-out.
  engine::AudioToolkit::Stop("BabyCry");
}

// Started by step 12 after its raise. The baby is taken out of the player's hands if needed, then
// moved to the event's position, crying, while the lights are switched, the room door opens and
// the second batch appears.
void SceneOneManager::TriggerLevelOneSpecialEventTwo() {
  BabyBoyManager& baby = *babyController;
  // The PC may be used with the baby in the arms; the move below must not
  // leave it under the hold point with the hands still full.
  if (baby.IS_PICKED()) baby.ReleaseFromHands();
  engine::AudioToolkit::PlayOn("BabyCry", *baby.headRigTR);
  baby.ActivateAFaceExpression(FaceExpression::crying);
  babyBedroomLights->SwitchLights();
  babyRoomDoor->OpenTheDoor();
  SetShown(batchTwoSpawn, true);
  babyBedScript->CheckBedFulluliness();
  baby.ActivateAnAnimState("StayOnGround");
  baby.transform().SetPositionAndRotation(eventTwoBabyPosition,
                                          engine::Euler(eventTwoBabyRotation));
  tvVideoPlayer->Play();
}

// Shows the header without lighting it or a line, so the callers follow with LightHeader. A group
// outside the list throws through at(), unlike the panel's methods, which log it.
void SceneOneManager::ShowHeader(int group) {
  allGroups.at(group)->gameObject().SetActive(true);
}

}  // namespace game
