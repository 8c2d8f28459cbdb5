// The baby's reactions to care (feeding, fart, diaper change, healing) and its horror look.
#include <algorithm>
#include <initializer_list>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/player/player_controller.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/particle_system.h"
#include "platform/media/skinned_mesh_renderer.h"

namespace game {
namespace {

// The pairs that a diaper change reports; on these levels a step awaits them.
const std::initializer_list<LevelPairs> kDiaperChangePairs = {
    {1, {{2, 2}, {2, 4}}}, {2, {{1, 3}}}, {5, {{4, 2}}}};

// Null effects are skipped here, so callers can pass any optional particle field without a test of
// their own.
void Play(const engine::Ref<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

void Smile(BabyBoyManager* baby) {
  if (baby) baby->ActivateAFaceExpression(FaceExpression::bigSmile);
}

// Replaces the first materials of the renderer, keeping the others.
void SetLeadingMaterials(const engine::Ref<engine::SkinnedMeshRenderer>& renderer,
                         std::initializer_list<engine::Material> leading) {
  // Works on a copy of the list and sets it back whole. With two leading materials, a renderer
  // that has three keeps its third one, and a renderer that has only one grows to two before the
  // copy, so std::copy never writes past the end.
  if (!renderer) return;
  std::vector<engine::Material> materials = renderer->materials;
  if (materials.size() < leading.size()) materials.resize(leading.size());
  std::copy(leading.begin(), leading.end(), materials.begin());
  renderer->SetMaterials(std::move(materials));
}

}  // namespace

void BabyBoyManager::FeedTheBabyWithMilk(engine::GameObject& bottle) {
  engine::AudioToolkit::Play("PickingItem");
  Play(eatingFoodParticlesSystem);
  engine::Destroy(bottle);
  // The dispatch accepts a bottle only while isHungry is set, so clearing it here stops a second
  // feeding.
  isHungry = false;
  ReactToFeeding();
}

// The player's level number picks the reaction, while the steps are reported to the current level
// manager. Without a player nothing happens; without a level manager the effects and sounds still
// run, but no step is reported and no face changes.
void BabyBoyManager::ReactToFeeding() {
  const PlayerController* player = PlayerController::instance.get();
  if (!player) return;
  LevelManagerBase* level = CurrentLevel();
  const auto report = [level](int group, int stone) {
    if (level) level->ValidateMilestone(group, stone);
  };
  switch (player->levelNumber) {
    case 1:
    case 2:
      MakeTheBabyFart(true);
      Smile(level ? level->babyController.get() : nullptr);
      engine::AudioToolkit::Play("FartAfterEat");
      player->levelNumber == 1 ? report(1, 1) : report(0, 2);
      engine::AudioToolkit::Play("BabyLaugh");
      break;
    case 4:
      // At step count 10 of level 4 the feeding brings no fart: it reports (3, 2) and leaves
      // before MakeTheBabyFart. At other counts it reports (0, 1) like a first feeding.
      if (level && level->levelStepCount == 10) {
        report(3, 2);
        Smile(level->girlBabyController.get());
        engine::AudioToolkit::Play("BabyLaugh");
        break;
      }
      MakeTheBabyFart(true);
      Smile(level ? level->girlBabyController.get() : nullptr);
      engine::AudioToolkit::Play("FartAfterEat");
      report(0, 1);
      engine::AudioToolkit::Play("BabyLaugh");
      break;
    case 5:
      MakeTheBabyFart(true);
      engine::AudioToolkit::Play("FartAfterEat");
      report(3, 1);
      engine::AudioToolkit::Play("BabyLaugh");
      break;
    default:
      break;
  }
}

void BabyBoyManager::MakeTheBabyFart(bool on) {
  // A missing effect does not stop the state change below.
  if (fartParticlesSystem) on ? fartParticlesSystem->Play() : fartParticlesSystem->Stop();
  SetFarting(on);
}

void BabyBoyManager::SetFarting(bool on) {
  farted = on;
  // farted records the fart itself, while isFarting also needs a diaper change to be awaited. The
  // dispatch and the prompt read isFarting, so a fart at another step of a listed level offers no
  // change.
  isFarting = publishedFarting = on && DiaperChangeAwaited();
}

// On a listed level the answer is true only at one of its pairs, for example (2, 2) or (2, 4) on
// level 1. With no level manager, or on a level that is not listed such as 4, a change is welcome
// at any time.
bool BabyBoyManager::DiaperChangeAwaited() const {
  const LevelManagerBase* level = CurrentLevel();
  if (!level) return true;
  for (const LevelPairs& entry : kDiaperChangePairs) {
    if (entry.level != level->levelNumber()) continue;
    return std::any_of(entry.pairs.begin(), entry.pairs.end(), [level](const MilestonePair& p) {
      return level->IsCurrentStep(p.group, p.stone);
    });
  }
  return true;
}

void BabyBoyManager::ChangeTheBabyDiapers(engine::GameObject& diaper) {
  LevelManagerBase* level = CurrentLevel();
  // The level 5 script takes the diaper and the fart over.
  if (level && level->levelNumber() == 5 && level->levelStepCount == 12) {
    // This path returns before the diaper is destroyed and before the fart state is cleared. The
    // dispatch still empties the hands afterwards.
    level->ValidateMilestone(4, 2);
    return;
  }
  // Also clears isFarting, so the dispatch takes no further diaper until the next fart.
  MakeTheBabyFart(false);
  Play(changingDiaperParticlesSystem);
  engine::Destroy(diaper);
  engine::AudioToolkit::Play("PickingItem");
  ReportToCurrentLevel(kDiaperChangePairs);
}

void BabyBoyManager::HealBabyWithMagicWand() {
  PlayHealingParticles();
  // Clears isInHorror as well as the look, so the wand no longer matches this baby in the
  // dispatch.
  ControlHorrorMode(false);
  ActivateAFaceExpression(FaceExpression::normalSmile);
  // The drop is delayed, so the healing effect, the face and the sound start before it.
  Invoke(&BabyBoyManager::DropTheBaby, 1.5f);
  engine::AudioToolkit::Play("magicWand");
  ReportToCurrentLevel({{6, {{5, 1}}}});
}

void BabyBoyManager::PlayHealingParticles() {
  Play(babyHealingParticlesSystem);
}

// The first model flag that is set decides which meshes change; the order is clown girl, baby
// girl, clown boy. With none set, only isInHorror changes. Body, eyes and face must switch
// together, or the baby would show a mixed look.
void BabyBoyManager::ControlHorrorMode(bool on) {
  if (useClownGirlModel) {
    const engine::Material& face = on ? clownGHorrorFaceMat : clownGFaceNormalMat;
    SetLeadingMaterials(clownGirlBodyMesh,
                        {on ? clownGBodyScaryMat : clownGBodyNormalMat, clownGSkinColorMat});
    SetLeadingMaterials(clownGirlEyesMesh, {face});
    // The face mesh takes two leading materials, so the brown one is written again in both modes,
    // while the eyes take the face material alone.
    SetLeadingMaterials(clownGirlFaceMesh, {face, clownGBrownMat});
  } else if (useBabyGirlModel) {
    const engine::Material& face = on ? blueGHorrorFaceMat : blueGNormalFaceMat;
    SetLeadingMaterials(blueGEyesMesh, {face});
    SetLeadingMaterials(blueGFaceMesh, {face});
    if (blueGFaceMask) blueGFaceMask->SetActive(on);
  } else if (useClownBoyModel) {
    const engine::Material& face = on ? clownBHorrorFaceMat : clownBNormFaceMat;
    SetLeadingMaterials(clownBClothesMesh, {on ? clownBHorrorClothesMat : clownBNormalClothesMat});
    SetLeadingMaterials(clownBBodyFaceMesh, {face});
    SetLeadingMaterials(clownBEyesMesh, {face});
  }
  isInHorror = on;
}

}  // namespace game
