#pragma once

#include <vector>

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/levels/level_fixture.h"
#include "gameplay/levels/level_step.h"
#include "gameplay/support/player_rig.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/media/rig.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace test {

// A real baby 1 m along the player's view, where the hub's ray meets its
// detection collider: a body bone with a floor sensor that hangs still while
// carried, an arm bone that hangs loose, a head with eyes, a face of six
// blend shapes, an animator and the four care effects. The rig's floor is
// tagged "Floor".
class BabyRig {
 public:
  BabyRig(World& world, PlayerRig& rig);

  // Back into the ray, or out of it.
  void PlaceInView();
  void PlaceAway();

  game::BabyBoyManager* baby = nullptr;
  engine::GameObject* detection = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Collider* bodyCollider = nullptr;
  engine::Rigidbody* arm = nullptr;
  engine::SkinnedMeshRenderer* face = nullptr;
  engine::Animator* animator = nullptr;
  engine::Rig* extraRig = nullptr;
  engine::ParticleSystem* fart = nullptr;

 private:
  PlayerRig& rig_;
};

// Puts an object where the hub's ray meets it, or far from it.
void PlaceInView(PlayerRig& rig, engine::GameObject& object);
void PlaceAway(engine::GameObject& object);

// A level manager of the fixture whose step N awaits pairs[N - 1], its
// babies all `baby`; registered after the next frame.
FixtureLevel& AddLevel(World& world, int level, std::vector<game::MilestonePair> pairs,
                       game::BabyBoyManager* baby = nullptr);

// "PickingItem" and the like, played since the last ClearLog.
int PlayedCount(std::string_view item);

}  // namespace test
