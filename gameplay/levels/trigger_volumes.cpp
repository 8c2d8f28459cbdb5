/*
 * Turns the player's entry into a volume into a milestone report or a scripted effect of the
 * current level. Two tables are searched by level number and volume number, the reports first, and
 * the first match ends the search. A report is sent at any step, while an effect runs only when
 * the level's step count equals the one in its row.
 */
#include "gameplay/levels/trigger_volumes.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

// The rows that report their pair at any step; the manager keeps it only at its own.
struct ReportRow {
  int level;
  int triggerIndex;
  MilestonePair pair;
};

// For example, {3, 2, {2, 0}} makes volume 2 of level 3 report stone 0 of group 2. A level and
// volume listed here never reach the step table.
constexpr ReportRow kReportRows[] = {
    {3, 1, {0, 0}}, {3, 2, {2, 0}}, {3, 3, {2, 1}}, {4, 1, {2, 0}}, {4, 2, {2, 1}},
    {4, 3, {5, 0}}, {5, 1, {1, 3}}, {5, 2, {5, 0}}, {5, 3, {6, 0}}, {6, 1, {0, 0}},
    {6, 2, {1, 0}}, {6, 3, {2, 1}}, {6, 4, {6, 0}},
};

// The rows that act only while their level is at one step.
struct StepRow {
  int level;
  int triggerIndex;
  int step;
  // A plain function pointer: the lambdas cannot capture anything, so the volume and the level are
  // passed in.
  void (*effects)(SpecialTriggers& volume, LevelManagerBase& level);
};

const StepRow kStepRows[] = {
    {1, 1, 13,
     [](SpecialTriggers&, LevelManagerBase& level) {
       // Before the report, so that it is heard once, as the step completes.
       engine::AudioToolkit::Play("SuperNaturalSFX");
       level.ValidateMilestone(5, 0);
     }},
    {1, 2, 14,
     [](SpecialTriggers&, LevelManagerBase& level) {
       BabyBoyManager* baby = level.babyController.get();
       if (!baby) return;
       engine::AudioToolkit::Stop("BabyCry");
       engine::AudioToolkit::PlayAt("BabyLaugh", baby->headRigTR->position());
       baby->ActivateAFaceExpression(FaceExpression::bigSmile);
     }},
    {2, 2, 6, [](SpecialTriggers&, LevelManagerBase& level) { level.WrapUpSpecialTwo(); }},
    {2, 3, 8,
     [](SpecialTriggers&, LevelManagerBase& level) { level.TriggerLevelTwoSpecialThree(); }},
    {3, 5, 11,
     [](SpecialTriggers& volume, LevelManagerBase&) {
       // The player may cross the volume several times during step 11; the flag on the volume
       // keeps the sound to one play.
       if (volume.surprisePlayed) return;
       volume.surprisePlayed = true;
       engine::AudioToolkit::Play("scarySurprise");
     }},
    {6, 5, 17, [](SpecialTriggers&, LevelManagerBase& level) { level.PrepareFinalChaos(); }},
};

}  // namespace

void SpecialTriggers::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  LevelManagerBase* level = CurrentLevel();
  if (!level) return;
  for (const ReportRow& row : kReportRows) {
    if (row.level == level->levelNumber() && row.triggerIndex == triggerIndex) {
      level->ValidateMilestone(row.pair.group, row.pair.stone);
      return;
    }
  }
  for (const StepRow& row : kStepRows) {
    if (row.level == level->levelNumber() && row.triggerIndex == triggerIndex) {
      if (level->levelStepCount == row.step) row.effects(*this, *level);
      // Ends the search even at the wrong step, as no level and volume pair has a second row. The
      // volume stays usable for a later entry.
      return;
    }
  }
}

}  // namespace game
