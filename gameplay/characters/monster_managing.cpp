/*
 * Switches a monster between its two looks, lets it be carried through the CarriedProp base and
 * explodes it on request. OnEnable fetches the rigidbody and animator that picking and dropping
 * use later. ExplodeTheMonster only starts a routine, which waits, hides the meshes, plays the
 * effects, waits again, then destroys the object and moves the level's progress.
 */
#include "gameplay/characters/monster_managing.h"

#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/level_step_gate.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/physics/rigidbody.h"

namespace game {

void MonsterManaging::OnEnable() {
  monsterRigidbody = GetComponent<engine::Rigidbody>();
  animator = GetComponent<engine::Animator>();
  SwitchHorrorMode(isInHorrorMode);
}

void MonsterManaging::SwitchHorrorMode(bool on) {
  if (meshRenderer) meshRenderer->SetMaterial(on ? horrorMat : normalMat);
  isInHorrorMode = on;
  if (redEyes) redEyes->SetActive(on);
}

void MonsterManaging::PlayerBothVFXs() {
  for (const engine::Ref<engine::ParticleSystem>& effect : deathVFXs) {
    if (!effect) continue;
    // The object is activated first, so an effect kept inactive until now can play.
    effect->gameObject().SetActive(true);
    effect->Play();
  }
}

void MonsterManaging::StartMovingSpecialMove(std::string_view name) {
  if (animator) animator->SetBool(name, true);
}

bool MonsterManaging::PickTheMonster(engine::Transform& holdPoint, bool instant) {
  if (animator) animator->SetEnabled(false);
  PickTo(holdPoint, monsterRigidbody.get(), afterPickUpLayer,
         {monsterHoldPosition, monsterHoldRotation}, instant ? 0.0f : 0.15f);
  return true;
}

void MonsterManaging::DropTheMonster() {
  DropFree(monsterRigidbody.get(), interactLayer, Release::Now);
}

void MonsterManaging::ExplodeTheMonster(float delay) {
  StartRoutine(ExplodeAfterDelay(delay));
}

engine::Routine MonsterManaging::ExplodeAfterDelay(float delay) {
  co_await engine::WaitSeconds(delay);
  if (meshRenderer) meshRenderer->SetEnabled(false);
  if (eyesMeshRenderer) eyesMeshRenderer->SetEnabled(false);
  // With the default values this moves the monster from layer 8 to 12, out of the interaction
  // ray's mask, so it cannot be targeted while the effects play.
  gameObject().layer = afterPickUpLayer;
  PlayerBothVFXs();
  co_await engine::WaitSeconds(1.25);
  // The destruction ends a second hit's explosion before it can count again.
  engine::Destroy(gameObject());
  CheckProgressAfterMonsterHit();
}

void MonsterManaging::CheckProgressAfterMonsterHit() {
  LevelManagerBase* level = CurrentLevel();
  if (!level) return;
  // Levels 5 and 6 count a hit at any step. Otherwise only the (3, 11) and (3, 10) checks count,
  // the first towards the last milestone and the second towards the special one.
  if (level->levelNumber() == 5 || level->levelNumber() == 6) {
    level->UpdateSpecialMileStoneProgress();
  } else if (CurrentLevelAtStep(3, 11)) {
    level->UpdateLastMileStoneProgress();
  } else if (CurrentLevelAtStep(3, 10)) {
    level->UpdateSpecialMileStoneProgress();
  }
}

}  // namespace game
