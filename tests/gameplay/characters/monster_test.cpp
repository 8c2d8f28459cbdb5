/*
 * Covers the tiger monster: pick-up and drop through the hub, the instant pick of a jump scare,
 * the normal and horror looks, scripted effects, and the bat hit that explodes it, removes it and
 * moves a level counter. Monster builds the object with its meshes and effects and puts it in
 * view, and CounterLevel turns milestone calls into plain counts. The timed checks sit shortly
 * before and after an event, so the waits between them belong together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/characters/monster_managing.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/support/baby_rig.h"
#include "gameplay/support/prop_checks.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

using test::PlayerRig;

// A level whose monster counters count.
class CounterLevel : public game::LevelManager<CounterLevel> {
 public:
  explicit CounterLevel(int level) : LevelManager(level) {}

  // Counts calls instead of making progress, so a monster reported twice would show as 2.
  void UpdateSpecialMileStoneProgress() override { ++special; }
  void UpdateLastMileStoneProgress() override { ++last; }

  int special = 0;
  int last = 0;

 protected:
  // Nothing is set up, so the step a test writes to levelStepCount is the one the monster meets.
  void SetUpLevel() override {}
};

// A tiger monster on a kinematic body in the ray of the hub: body and eyes
// meshes, red eyes and two hidden explosion effects.
struct Monster {
  Monster(test::World& world, PlayerRig& rig, bool horror = false) {
    auto& object = world.Create("Tiger Monster");
    // Stays inactive until every field is filled. The look is taken on when the object is enabled,
    // so the materials, the red eyes and the horror flag must be in place before that.
    object.SetActive(false);
    object.layer = PlayerRig::kInteractableLayer;
    object.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.3f);
    object.AddComponent<engine::Rigidbody>().isKinematic = true;
    animator = &object.AddComponent<engine::Animator>();
    monster = &object.AddComponent<game::MonsterManaging>();
    body = &world.Create("Body", &object.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    eyes = &world.Create("Eyes", &object.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    eyes->SetMaterial({"eyes", {}, {}});
    redEyes = &world.Create("Red Eyes", &object.transform());
    for (const char* name : {"Smoke", "Sparks"}) {
      auto& effect = world.Create(name, &object.transform());
      effects.push_back(&effect.AddComponent<engine::ParticleSystem>());
      // Hidden at first, so EffectsPlaying can only turn true if the monster both shows the
      // effects and plays them.
      effect.SetActive(false);
      monster->deathVFXs.push_back(effects.back());
    }
    monster->redEyes = redEyes;
    monster->meshRenderer = body;
    monster->eyesMeshRenderer = eyes;
    monster->normalMat = {"tiger", {}, {}};
    monster->horrorMat = {"horror tiger", {}, {}};
    monster->isInHorrorMode = horror;
    object.SetActive(true);
    test::PlaceInView(rig, object);
  }

  // Needs every effect to be active and playing; one that is shown but idle, or missing its
  // activation, fails the check.
  bool EffectsPlaying() const {
    for (const engine::ParticleSystem* effect : effects) {
      if (!effect->gameObject().activeSelf() || !effect->isPlaying()) return false;
    }
    return true;
  }

  game::MonsterManaging* monster = nullptr;
  engine::Animator* animator = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
  engine::SkinnedMeshRenderer* eyes = nullptr;
  engine::GameObject* redEyes = nullptr;
  std::vector<engine::ParticleSystem*> effects;
};

// The pose relative to the hold point, tilted by 15 degrees, which the hub's pick and the jump
// scare share. They differ only in how soon it is reached.
bool AtHoldPose(const game::MonsterManaging& monster) {
  return test::Near(monster.transform().localPosition(), {-0.155f, -0.1f, 0.97f}) &&
         test::SameRotation(monster.transform().localRotation(), engine::Euler(-15.0f, 0.0f, 0.0f));
}

TEST(Monsters, TheHubPicksAndDropsIt) {
  test::World world;
  PlayerRig rig{world, 2};
  Monster m{world, rig};
  // The rigidbody of the monster, not to be confused with m.body, which is a mesh.
  auto* body = m.monster->GetComponent<engine::Rigidbody>();
  world.Step();
  engine::AudioToolkit::ClearLog();

  world.Tap("Jump");
  EXPECT_EQ(rig.hub->lastHandledItemName, "littleMonster");
  EXPECT_EQ(rig.hub->heldObject.get(), &m.monster->gameObject());
  EXPECT_EQ(m.monster->transform().parent(), rig.hub->monsterPos.get());
  EXPECT_TRUE(m.monster->isPicked);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(m.monster->gameObject().layer, 12);
  EXPECT_FALSE(m.animator->enabled());
  EXPECT_EQ(test::PlayedCount("PickingItem"), 1);
  EXPECT_FALSE(AtHoldPose(*m.monster)) << "a normal pick tweens over 0.15 s";
  world.StepSeconds(0.15);
  EXPECT_TRUE(AtHoldPose(*m.monster));

  world.Tap("Sprint");
  EXPECT_EQ(m.monster->transform().parent(), nullptr);
  EXPECT_FALSE(m.monster->isPicked);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_EQ(m.monster->gameObject().layer, PlayerRig::kInteractableLayer);
  // The drop gives back physics and the layer, but the animator stays off.
  EXPECT_FALSE(m.animator->enabled());
  EXPECT_FALSE(rig.hub->handlingAnItem);
  EXPECT_FALSE(rig.hub->heldObject);
}

// The jump scares' contract: an animation-stopped kinematic child of the
// scare hold point in its hold pose in the same frame; the hands stay as they are.
TEST(Monsters, AJumpScarePickIsInstant) {
  test::World world;
  PlayerRig rig{world};
  Monster m{world, rig};
  world.Step();
  engine::AudioToolkit::ClearLog();

  m.monster->SwitchHorrorMode(true);
  // No world step follows before the checks, so whatever they read was done inside this call.
  EXPECT_TRUE(m.monster->PickTheMonster(*rig.hub->scaryMonsterPos, true));

  EXPECT_EQ(m.monster->transform().parent(), rig.hub->scaryMonsterPos.get());
  EXPECT_TRUE(AtHoldPose(*m.monster));
  EXPECT_TRUE(m.monster->GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(m.animator->enabled());
  EXPECT_EQ(test::PlayedCount("PickingItem"), 1);
  // The monster was picked directly, so the hub isn't told and an item in the hands wouldn't be
  // disturbed.
  EXPECT_FALSE(rig.hub->handlingAnItem);
}

TEST(Monsters, TheLookFollowsHorrorModeFromTheStart) {
  // Starts once in each mode and then switches to the other, so both directions are covered along
  // with the look at enabling.
  for (bool horror : {false, true}) {
    SCOPED_TRACE(horror ? "enabled in horror" : "enabled normal");
    test::World world;
    PlayerRig rig{world};
    Monster m{world, rig, horror};
    EXPECT_EQ(m.body->material().name, horror ? "horror tiger" : "tiger");
    EXPECT_EQ(m.redEyes->activeSelf(), horror);

    m.monster->SwitchHorrorMode(!horror);
    EXPECT_EQ(m.body->material().name, horror ? "tiger" : "horror tiger");
    EXPECT_EQ(m.redEyes->activeSelf(), !horror);
    EXPECT_EQ(m.monster->isInHorrorMode, !horror);
    // The switch changes the body material and the red eyes object; the eyes mesh keeps its own
    // material.
    EXPECT_EQ(m.eyes->material().name, "eyes");
  }
}

TEST(Monsters, ScriptsBurstItsEffectsAndStartItsSpecialMove) {
  test::World world;
  PlayerRig rig{world};
  Monster m{world, rig};

  m.monster->PlayerBothVFXs();
  // The name passed in is the animator bool that gets set.
  m.monster->StartMovingSpecialMove("Special3th");

  EXPECT_TRUE(m.EffectsPlaying());
  EXPECT_TRUE(m.animator->GetBool("Special3th"));
  EXPECT_TRUE(m.body->enabled()) << "the burst is no explosion";
}

// A bat hit shows the explosion 0.15 s after the press and removes the
// monster 1.4 s after it, when the level's counter moves, once.
TEST(Monsters, ABatHitExplodesItAndMovesTheLevelsCounter) {
  struct Case {
    int level;
    int step;
    int hits;
    int special;
    int last;
  };
  // Level 3 shows the choice of counter: a kill at step 10 is special, at step 11 last, and at
  // step 9 it counts for nothing. Level 2 never counts here, and the last case hits twice to prove
  // that the second hit adds nothing.
  const Case cases[] = {
      {5, 1, 1, 1, 0}, {6, 4, 1, 1, 0}, {3, 10, 1, 1, 0}, {3, 11, 1, 0, 1},
      {3, 9, 1, 0, 0}, {2, 5, 1, 0, 0}, {5, 1, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << " step " << c.step << ", " << c.hits << " hits");
    test::World world;
    PlayerRig rig{world, c.level};
    // As in the house: the held bat must not push the player out of aim.
    engine::Physics::IgnoreLayerCollision(rig.body->layer, 12);
    auto& level = world.Create("Level Manager").AddComponent<CounterLevel>(c.level);
    level.levelStepCount = c.step;
    auto& batObject = world.Create("Bat");
    batObject.SetActive(false);
    batObject.layer = PlayerRig::kInteractableLayer;
    batObject.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.1f);
    batObject.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& bat = batObject.AddComponent<game::BaseballBatManaging>();
    batObject.SetActive(true);
    test::PlaceInView(rig, batObject);
    world.Step();
    world.Tap("Jump");
    ASSERT_EQ(rig.hub->lastHandledItemName, "baseballBat");
    // Created only once the bat is in the hand, so that the tap above couldn't reach the monster
    // instead.
    Monster m{world, rig};
    // Lets the test see the removal, after which the raw pointers in `m` must no longer be used.
    engine::Ref<game::MonsterManaging> alive = m.monster;
    world.StepSeconds(0.2);

    world.Tap("Jump");
    for (int hit = 1; hit < c.hits; ++hit) world.Tap("Jump");
    // Each extra tap takes 0.02 s, which is subtracted here: two hits wait 0.10 s instead of 0.12
    // s, so all cases check at the same time after the first tap, shortly before the explosion at
    // 0.15 s.
    world.StepSeconds(0.12 - 0.02 * (c.hits - 1));
    EXPECT_FALSE(test::Near(bat.transform().localPosition(), bat.holdPosition)) << "it swings";
    EXPECT_TRUE(m.body->enabled());
    EXPECT_EQ(m.monster->gameObject().layer, PlayerRig::kInteractableLayer);
    // Brings the time after the first tap to 0.16 s, just past the explosion.
    world.StepSeconds(0.04);
    EXPECT_FALSE(m.body->enabled());
    EXPECT_FALSE(m.eyes->enabled());
    EXPECT_EQ(m.monster->gameObject().layer, 12) << "out of the hub's ray";
    EXPECT_TRUE(m.EffectsPlaying());
    // Now at 1.38 s, just before the removal at 1.4 s: the monster is hidden but still exists, and
    // no counter has moved.
    world.StepSeconds(1.22);
    ASSERT_TRUE(alive);
    EXPECT_EQ(level.special + level.last, 0);
    // At 1.42 s the monster is gone, and its counter must have moved with the removal.
    world.StepSeconds(0.04);
    EXPECT_FALSE(alive);
    EXPECT_EQ(level.special, c.special);
    EXPECT_EQ(level.last, c.last);

    // Leaves time for anything the second hit might have started to run out before the count is
    // read again.
    world.StepSeconds(1.0);
    EXPECT_EQ(level.special, c.special) << "a monster counts once";
    EXPECT_EQ(rig.hub->heldObject.get(), &batObject) << "the bat stays in the hand";
  }
}

}  // namespace
