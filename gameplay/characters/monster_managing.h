#pragma once

#include <string_view>
#include <vector>

#include "gameplay/props/carried_prop.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"
#include "platform/media/mesh_renderer.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// A tiger monster: a normal and a horror look, carried like a prop, held up
// for the jump scares and exploded by the baseball bat.
class MonsterManaging : public CarriedProp {
 public:
  engine::Ref<engine::GameObject> redEyes;
  // The explosion, also played as the monster comes in.
  std::vector<engine::Ref<engine::ParticleSystem>> deathVFXs;
  int afterPickUpLayer = 12;
  int interactLayer = 8;
  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> eyesMeshRenderer;
  engine::Material normalMat;
  engine::Material horrorMat;
  bool isInHorrorMode = false;  // applied when the monster is enabled
  engine::Vector3 monsterHoldPosition{-0.155f, -0.1f, 0.97f};
  engine::Vector3 monsterHoldRotation{-15.0f, 0.0f, 0.0f};
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody> monsterRigidbody;

  void SwitchHorrorMode(bool on);
  void PlayerBothVFXs();
  void StartMovingSpecialMove(std::string_view name);
  // `instant` skips the pose tween (the jump scares).
  virtual bool PickTheMonster(engine::Transform& holdPoint, bool instant);
  virtual void DropTheMonster();
  virtual void ExplodeTheMonster(float delay);

  void OnEnable() override;

 private:
  engine::Routine ExplodeAfterDelay(float delay);
  // Moves the level's monster counter.
  void CheckProgressAfterMonsterHit();
};

}  // namespace game
