/*
 * Checks how the baby reacts to milk, a diaper change, the healing wand and horror mode, and how
 * these move the level's steps. Apart from the material test, each case builds a LevelBaby with
 * its own table of milestone pairs, sets levelStepCount to the step under test, triggers the
 * reaction and reads back sounds, face, held item and step count. The count goes up when the
 * reaction reports the pair that the current step waits for, so the tables decide which cases make
 * progress.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gameplay/support/baby_rig.h"
#include "platform/audio/audio_toolkit.h"

namespace {

using game::MilestonePair;
using test::BabyRig;
using test::PlayedCount;
using test::PlayerRig;

// Steps 1 to `count`, with the given pairs at their steps and pairs of no
// reporter elsewhere.
std::vector<MilestonePair> Steps(int count, const std::map<int, MilestonePair>& at) {
  std::vector<MilestonePair> steps;
  // Steps count from 1 but land at index 0: Steps(3, {{2, {1, 2}}}) gives {9, 1}, {1, 2}, {9, 3}.
  for (int step = 1; step <= count; ++step) {
    auto it = at.find(step);
    steps.push_back(it != at.end() ? it->second : MilestonePair{9, step});
  }
  return steps;
}

// Keeps order and repeats but drops sounds that have nothing to do with care, so a case can
// compare the whole sequence at once.
std::vector<std::string> CareSounds() {
  std::vector<std::string> sounds;
  for (const auto& record : engine::AudioToolkit::PlayLog()) {
    if (record.item == "PickingItem" || record.item == "FartAfterEat" ||
        record.item == "BabyLaugh") {
      sounds.push_back(record.item);
    }
  }
  return sounds;
}

// A baby on its level, past the first frame and the fade of its first face.
struct LevelBaby {
  LevelBaby(int levelNumber, std::vector<MilestonePair> steps)
      : rig(world, levelNumber),
        baby(world, rig),
        level(test::AddLevel(world, levelNumber, std::move(steps), baby.baby)) {
    world.StepSeconds(1.2);
    engine::AudioToolkit::ClearLog();
  }

  // Declared in the order of use: the rig needs the world, the baby needs both, and the level
  // takes the world and the baby.
  test::World world;
  PlayerRig rig;
  BabyRig baby;
  test::FixtureLevel& level;
};

TEST(BabyFeeding, ReactsByLevel) {
  struct Case {
    int level;
    int step;
    // Left empty where the feed must not move the count; the level then holds only filler pairs.
    std::map<int, MilestonePair> pairs;
    bool farts;
    bool smiles;
    std::vector<std::string> sounds;
  };
  const std::vector<std::string> full = {"PickingItem", "FartAfterEat", "BabyLaugh"};
  // Level 4 shows that the step matters as well as the level: at step 1 the baby farts and laughs,
  // at step 10 it only laughs. Level 5 has the opposite mix, with a fart and a laugh sound but no
  // smile on the face.
  const std::vector<Case> cases = {
      {1, 3, {{3, {1, 1}}}, true, true, full},
      {2, 2, {{2, {0, 2}}}, true, true, full},
      {3, 4, {}, false, false, {"PickingItem"}},
      {4, 10, {{10, {3, 2}}}, false, true, {"PickingItem", "BabyLaugh"}},
      {4, 1, {{1, {0, 1}}}, true, true, full},
      {5, 6, {{6, {3, 1}}}, true, false, full},
      {6, 2, {}, false, false, {"PickingItem"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " step " << c.step);
    LevelBaby scene(c.level, Steps(12, c.pairs));
    scene.level.levelStepCount = c.step;
    auto& bottle = scene.rig.AddLoose("Bottle");
    const engine::Ref<engine::GameObject> bottleRef = &bottle;
    scene.baby.baby->isHungry = true;

    scene.baby.baby->FeedTheBabyWithMilk(bottle);
    // Outlasts the one-second fade, so the smile has reached its full 75 when it is read.
    scene.world.StepSeconds(1.2);

    EXPECT_FALSE(bottleRef) << "the bottle is used up";
    EXPECT_FALSE(scene.baby.baby->isHungry);
    EXPECT_EQ(scene.baby.fart->isPlaying(), c.farts);
    EXPECT_EQ(scene.baby.face->GetBlendShapeWeight(2), c.smiles ? 75.0f : 0.0f);
    EXPECT_EQ(CareSounds(), c.sounds);
    // At most one step per feed: level 1 goes from 3 to 4, while level 3 has no pair and stays at
    // 4.
    EXPECT_EQ(scene.level.levelStepCount, c.step + (c.pairs.empty() ? 0 : 1));
  }
}

// The change uses up the only diaper: where a step awaits it, the hub offers
// it only at that step.
TEST(BabyDiaperChange, IsOfferedOnlyWhileItsStepIsAwaited) {
  struct Case {
    int level;
    int step;
    bool offered;
    // Kept apart from `offered` because of level 5, step 12: the change is offered, empties the
    // hands and moves the count to 13, yet the diaper object remains and the baby farts on.
    bool consumes;
    int stepAfter;
  };
  const std::map<int, std::map<int, MilestonePair>> tables = {
      {1, {{5, {2, 1}}, {6, {2, 2}}, {7, {2, 3}}, {8, {2, 4}}}},
      {2, {{6, {1, 2}}, {7, {1, 3}}}},
      {3, {}},
      {5, {{11, {4, 1}}, {12, {4, 2}}}},
  };
  // On level 1 the change belongs to step 8 alone; at step 5 another pair of the table is awaited,
  // so nothing is offered and the count stays at 5. Level 3 awaits no change at all, so there it
  // is offered freely and the count stays at 4.
  const std::vector<Case> cases = {
      {1, 4, false, false, 4},   {1, 5, false, false, 5},  {1, 8, true, true, 9},
      {2, 6, false, false, 6},   {2, 7, true, true, 8},    {2, 8, false, false, 8},
      {5, 11, false, false, 11}, {5, 12, true, false, 13}, {3, 4, true, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " step " << c.step);
    LevelBaby scene(c.level, Steps(14, tables.at(c.level)));
    scene.level.levelStepCount = c.step;
    auto& diaper = scene.rig.AddLoose("Diaper");
    const engine::Ref<engine::GameObject> diaperRef = &diaper;
    scene.rig.HoldItem(diaper, "babyDiaper");
    scene.baby.baby->MakeTheBabyFart(true);
    scene.world.Step(2);

    EXPECT_EQ(scene.rig.prompt->text, c.offered ? "Change The Baby" : "");
    // Tapped in the refused cases too, to show that the button does nothing while the prompt is
    // empty.
    scene.world.Tap("Jump");
    scene.world.Step();

    EXPECT_EQ(scene.level.levelStepCount, c.stepAfter);
    EXPECT_EQ(!diaperRef, c.consumes);
    EXPECT_EQ(scene.baby.fart->isPlaying(), !c.consumes);
    EXPECT_EQ(scene.rig.hub->handlingAnItem, !c.offered) << "the hands keep a diaper not used";
  }
}

TEST(BabyHealing, DropsTheBabyOnceAfterOneAndAHalfSeconds) {
  for (bool carried : {false, true}) {
    SCOPED_TRACE(carried ? "carried" : "on the floor");
    // Step 11 waits for (5, 1), which the healing reports, so the count must reach 12.
    LevelBaby scene(6, Steps(12, {{11, {5, 1}}}));
    scene.level.levelStepCount = 11;
    auto& wand = scene.rig.AddLoose("Wand");
    // The hands hold either the baby or the wand, which decides what the delayed drop may empty.
    if (carried) {
      scene.world.Tap("Jump");
      scene.world.StepSeconds(0.5);
    } else {
      scene.rig.HoldItem(wand, "magicOrbWand");
    }
    game::BabyBoyManager& baby = *scene.baby.baby;
    baby.ControlHorrorMode(true);
    // Drops the sound of the pick-up in the carried case, so that the one PickingItem counted
    // below belongs to the drop.
    engine::AudioToolkit::ClearLog();

    baby.HealBabyWithMagicWand();
    EXPECT_FALSE(baby.isInHorror);
    EXPECT_EQ(scene.level.levelStepCount, 12);
    EXPECT_EQ(PlayedCount("magicWand"), 1);
    // Just short of the 1.5 s delay. The body is still kinematic in both cases, but the smile has
    // already faded in.
    scene.world.StepSeconds(1.4);
    EXPECT_TRUE(scene.baby.body->isKinematic) << "not dropped yet";
    EXPECT_EQ(scene.baby.face->GetBlendShapeWeight(2), 30.0f) << "the normal smile";

    // Runs on to 4.4 s after the healing, long enough for a second drop to be noticed.
    scene.world.StepSeconds(3.0);
    EXPECT_FALSE(scene.baby.body->isKinematic);
    EXPECT_EQ(PlayedCount("PickingItem"), 1) << "one drop";
    if (carried) {
      EXPECT_FALSE(scene.rig.hub->handlingAnItem);
      EXPECT_FALSE(baby.isPicked);
    } else {
      // The baby wasn't in the hands, so its drop must not take the wand out of them.
      EXPECT_EQ(scene.rig.hub->heldObject.get(), &wand) << "the wand stays held";
      EXPECT_TRUE(scene.rig.hub->handlingAnItem);
    }
  }
}

TEST(BabyHorror, EachModelSwapsItsOwnMaterials) {
  // Only the name is filled in, as the checks compare materials by name.
  const auto mat = [](const char* name) { return engine::Material{name, {}, {}}; };
  const auto names = [](const engine::Ref<engine::SkinnedMeshRenderer>& r) {
    std::vector<std::string> out;
    for (const auto& m : r->materials) out.push_back(m.name);
    return out;
  };
  using Names = std::vector<std::string>;
  test::World world;
  PlayerRig rig{world};
  BabyRig rigged{world, rig};
  game::BabyBoyManager& b = *rigged.baby;
  const auto mesh = [&](const char* name) {
    return &world.Create(name).AddComponent<engine::SkinnedMeshRenderer>();
  };
  b.clownGirlBodyMesh = mesh("Clown Girl Body");
  b.clownGirlFaceMesh = mesh("Clown Girl Face");
  b.clownGirlEyesMesh = mesh("Clown Girl Eyes");
  // The third slot is there to show that a swap replaces the first two and leaves further ones as
  // they are.
  b.clownGirlBodyMesh->SetMaterials({mat("a"), mat("b"), mat("kept")});
  b.clownGBodyNormalMat = mat("body");
  b.clownGBodyScaryMat = mat("scary body");
  b.clownGSkinColorMat = mat("skin");
  b.clownGFaceNormalMat = mat("face");
  b.clownGHorrorFaceMat = mat("horror face");
  b.clownGBrownMat = mat("brown");
  b.blueGFaceMesh = mesh("Girl Face");
  b.blueGEyesMesh = mesh("Girl Eyes");
  b.blueGFaceMask = &world.Create("Mask");
  b.blueGNormalFaceMat = mat("girl face");
  b.blueGHorrorFaceMat = mat("girl horror");
  b.clownBClothesMesh = mesh("Clown Boy Clothes");
  b.clownBBodyFaceMesh = mesh("Clown Boy Face");
  b.clownBEyesMesh = mesh("Clown Boy Eyes");
  b.clownBNormalClothesMat = mat("clothes");
  b.clownBHorrorClothesMat = mat("horror clothes");
  b.clownBNormFaceMat = mat("boy face");
  b.clownBHorrorFaceMat = mat("boy horror");

  // The clown girl flag wins over the others.
  b.useClownGirlModel = b.useBabyGirlModel = b.useClownBoyModel = true;
  // All three flags are on here and go off one by one below, which tests the order of choice:
  // clown girl, then baby girl, then clown boy.
  b.ControlHorrorMode(true);
  // The first slot changes with the mode, while the second gets the skin material in both: {a, b,
  // kept} becomes {scary body, skin, kept} and then {body, skin, kept}.
  EXPECT_EQ(names(b.clownGirlBodyMesh), (Names{"scary body", "skin", "kept"}));
  EXPECT_EQ(names(b.clownGirlFaceMesh), (Names{"horror face", "brown"}));
  EXPECT_EQ(names(b.clownGirlEyesMesh), (Names{"horror face"}));
  EXPECT_EQ(names(b.blueGFaceMesh), (Names{""})) << "the other models are left alone";
  b.ControlHorrorMode(false);
  EXPECT_EQ(names(b.clownGirlBodyMesh), (Names{"body", "skin", "kept"}));
  EXPECT_EQ(names(b.clownGirlEyesMesh), (Names{"face"}));

  b.useClownGirlModel = false;
  b.ControlHorrorMode(true);
  EXPECT_EQ(names(b.blueGFaceMesh), (Names{"girl horror"}));
  EXPECT_EQ(names(b.blueGEyesMesh), (Names{"girl horror"}));
  // The mask is part of the horror look: it is shown with the horror face and hidden with the
  // normal one.
  EXPECT_TRUE(b.blueGFaceMask->activeSelf());
  b.ControlHorrorMode(false);
  EXPECT_EQ(names(b.blueGFaceMesh), (Names{"girl face"}));
  EXPECT_FALSE(b.blueGFaceMask->activeSelf());

  b.useBabyGirlModel = false;
  b.ControlHorrorMode(true);
  EXPECT_EQ(names(b.clownBClothesMesh), (Names{"horror clothes"}));
  EXPECT_EQ(names(b.clownBBodyFaceMesh), (Names{"boy horror"}));
  EXPECT_EQ(names(b.clownBEyesMesh), (Names{"boy horror"}));
  EXPECT_TRUE(b.isInHorror);
  b.ControlHorrorMode(false);
  EXPECT_EQ(names(b.clownBClothesMesh), (Names{"clothes"}));
  EXPECT_FALSE(b.isInHorror);

  // The plain boy only changes the flag.
  b.useClownBoyModel = false;
  b.ControlHorrorMode(true);
  EXPECT_EQ(names(b.clownBClothesMesh), (Names{"clothes"}));
  EXPECT_TRUE(b.isInHorror);
}

}  // namespace
