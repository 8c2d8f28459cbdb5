/*
 * Checks how a sofa, a gaming computer and a big bed take over the player's pose, view and
 * controls, and how they let go again. A test taps a button so that the hub uses the prop in its
 * ray, or calls the prop's method directly, then steps the world and reads the result. Flags and
 * layers are read right after the use, while poses are read after a wait because the player is
 * tweened into place. Reports to the level show up in its accepted list.
 */
#include <gtest/gtest.h>

#include "gameplay/props/big_bed_managing.h"
#include "gameplay/props/gaming_pc_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "gameplay/support/prop_checks.h"
#include "gameplay/support/prop_level.h"
#include "platform/engine/time.h"
#include "platform/media/video_player.h"
#include "platform/physics/box_collider.h"

namespace {

using engine::Euler;
using engine::Vector3;
using test::Near;
using test::Pairs;
using test::PropScene;
using test::SameRotation;

class Seats : public testing::Test {
 protected:
  // The sofa stands in the hub's ray, while the computer has no collider until a test gives it
  // one, so a tap of Jump meets the sofa. Both start on layer 8, and afterSittingLayer is 10 so
  // that a used computer can be told from a free one.
  explicit Seats(int level = 2) : scene(world, level) {
    sofa = &scene.rig.AddTarget("Sofa").AddComponent<game::SofaManaging>();
    sofa->gameObject().layer = 8;
    sofa->tvGameVideoPlayer = tv = &world.Create("TV").AddComponent<engine::VideoPlayer>();
    pc = &world.Create("Gaming PC").AddComponent<game::GamingPCManaging>();
    pc->gamingPCVideoPlyr = screen = &world.Create("Screen").AddComponent<engine::VideoPlayer>();
    pc->afterSittingLayer = 10;
    pc->gameObject().layer = 8;
    world.Step();
  }
  engine::Transform& Player() { return scene.rig.body->transform(); }
  game::PlayerController& Controller() { return *scene.rig.player; }
  // The time of the first step that the level accepts, in seconds from now.
  double SecondsUntilAccepted(double limit) {
    // An accepted list that is not empty at the start gives 0, and a report that does not come
    // gives at least the limit, so a range check catches both.
    const double start = engine::Time::time;
    while (scene.level->accepted.empty() && engine::Time::time - start < limit) world.Step();
    return engine::Time::time - start;
  }

  test::World world;
  PropScene scene;
  game::SofaManaging* sofa = nullptr;
  engine::VideoPlayer* tv = nullptr;
  game::GamingPCManaging* pc = nullptr;
  engine::VideoPlayer* screen = nullptr;
};

TEST_F(Seats, TheSofaSeatsThePlayerBeforeTheTV) {
  world.Tap("Jump");
  EXPECT_EQ(sofa->gameObject().layer, 0);
  EXPECT_TRUE(Controller().isWatchingTV);
  EXPECT_TRUE(scene.rig.hub->isOnSofa);
  EXPECT_TRUE(scene.rig.standUpButton->activeSelf());
  EXPECT_TRUE(tv->isPlaying());
  EXPECT_EQ(test::SoundCount("PickingItem"), 1);
  world.StepSeconds(1.0);
  EXPECT_TRUE(Near(Player().position(), {-1.65f, 0.76f, 2.8f}));
  EXPECT_TRUE(SameRotation(Player().rotation(), Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(scene.rig.camera->transform().localRotation(), Euler(0, 0, 0)));
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(scene.camera->fieldOfView, 30.0f);
}

TEST_F(Seats, TheComputerSeatsThePlayerAtItsScreen) {
  // AddTarget put the sofa 1 m along the view, so it has to leave before the computer can take
  // that place and be what the ray meets.
  sofa->transform().SetPosition({10, 0, 10});
  pc->transform().SetPosition(scene.rig.camera->transform().position() + Vector3(0, 0, 1));
  pc->gameObject().AddComponent<engine::BoxCollider>().size = Vector3(0.3f);
  world.Step();
  world.Tap("Jump");
  EXPECT_TRUE(scene.rig.hub->isAtGamingPC);
  EXPECT_EQ(pc->gameObject().layer, 10);
  EXPECT_TRUE(Controller().isPlayingPC);
  EXPECT_TRUE(screen->isPlaying());
  world.StepSeconds(1.5);
  EXPECT_TRUE(Near(Player().position(), {-2.43f, 3.25f, 8.15f}));
  EXPECT_TRUE(SameRotation(Player().rotation(), Euler(0, 90, 0)));
  EXPECT_FLOAT_EQ(scene.camera->fieldOfView, 55.0f);
  EXPECT_EQ(test::SoundCount("PickingItem"), 0);
}

// The parameter is the time spent seated before standing up. The sofa test reads the pose after
// 1.0 s and the field of view after 1.5 s, so 0.1, 0.5 and 1.2 come before that last reading and
// 3.0 well after it.
class StandingUp : public Seats, public testing::WithParamInterface<double> {};

// Whenever the player stands up, no seating tween goes on after it.
TEST_P(StandingUp, EndsTheSeatsTweensSoTheViewAndThePlayerAreFree) {
  for (bool atComputer : {false, true}) {
    SCOPED_TRACE(atComputer ? "computer" : "sofa");
    // Seated as the hub seats him, with the seat away from his path.
    game::InteractionManager& hub = *scene.rig.hub;
    sofa->transform().SetPosition({10, 0, 10});
    // The direct calls below bypass the hub's pick, so the button, the seat pointer and the flag
    // that go with a seat are set by hand before StandUP is tapped.
    scene.rig.standUpButton->SetActive(true);
    if (atComputer) {
      hub.currentGamingPC = pc;
      hub.isAtGamingPC = true;
      pc->PlayGameOnComputer(Player());
    } else {
      hub.currentSofa = sofa;
      hub.isOnSofa = true;
      sofa->WatchTVOnSofa(Player());
    }
    world.StepSeconds(GetParam());
    world.Tap("StandUP");
    // Only the character controller moves him from here, and only upright.
    const Vector3 stoodAt = Player().position();
    // Two seconds outlast the 1.5 s after which the seat tests find the view settled, so a tween
    // left running would show here. Height is left out of the check because the controller may
    // still change it.
    world.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(scene.camera->fieldOfView, 60.0f);
    const Vector3 moved = Player().position() - stoodAt;
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
    EXPECT_FALSE(Controller().isWatchingTV);
    EXPECT_FALSE(Controller().isPlayingPC);
    EXPECT_FALSE(scene.rig.standUpButton->activeSelf());
    EXPECT_EQ(sofa->gameObject().layer, 8);
    EXPECT_EQ(pc->gameObject().layer, 8);
  }
  // Leaving the sofa stops its video, while leaving the computer lets its screen play on.
  EXPECT_FALSE(tv->isPlaying());
  EXPECT_TRUE(screen->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Timings, StandingUp, testing::Values(0.1, 0.5, 1.2, 3.0));

TEST_F(Seats, TheSofaReportsFiveToEightSecondsAfterTheSeatEvenAfterStandingUp) {
  scene.level->AwaitPairs({{3, 0}});
  world.Tap("Jump");
  world.StepSeconds(0.5);
  world.Tap("StandUP");
  // Adds back the 0.5 s already stepped and 0.04 s for the taps, so that the time counts from the
  // seat. A report found 4.46 s into the wait gives 5.0, the lower bound; with no report the wait
  // ends at 9 s and gives about 9.54, which fails the upper one.
  const double seconds = SecondsUntilAccepted(9.0) + 0.54;
  EXPECT_GE(seconds, 5.0);
  EXPECT_LE(seconds, 8.04);
  EXPECT_EQ(scene.level->accepted, (Pairs{{3, 0}}));
}

struct SofaReportCase {
  int level;
  Pairs awaited;
  Pairs accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then name the level instead of raw bytes.
void PrintTo(const SofaReportCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class SofaReports : public testing::TestWithParam<SofaReportCase> {};

TEST_P(SofaReports, ABabyPutToWatchTVReportsAtOnce) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& sofa = world.Create("Sofa").AddComponent<game::SofaManaging>();
  scene.level->AwaitPairs(GetParam().awaited);
  // No step runs between this call and the check, so the report has to come from within the call,
  // unlike the delayed one when the player sits.
  sofa.PutBabyToWatchTV(*scene.baby);
  EXPECT_TRUE(sofa.isBabyOnSofa);
  EXPECT_EQ(scene.level->accepted, GetParam().accepted);
}

// In the rows with an empty accepted list the level awaits pairs that the sofa reports elsewhere:
// level 1 waits for {3, 0}, which level 2 gets, and still receives nothing.
INSTANTIATE_TEST_SUITE_P(Levels, SofaReports,
                         testing::Values(SofaReportCase{2, {{3, 0}}, {{3, 0}}},
                                         SofaReportCase{3, {{1, 0}}, {{1, 0}}},
                                         SofaReportCase{4, {{2, 3}}, {{2, 3}}},
                                         SofaReportCase{6, {{3, 2}, {6, 3}}, {{3, 2}, {6, 3}}},
                                         SofaReportCase{1, {{3, 0}, {1, 0}}, {}},
                                         SofaReportCase{5, {{2, 3}}, {}}));

// The hands are emptied only when they hold the seated baby.
TEST_F(Seats, ASeatedBabyEmptiesTheHandsOnlyWhenItWasTheHeldObject) {
  auto& bottle = scene.rig.AddLoose("Bottle");
  scene.rig.HoldItem(bottle, "milkBottle");
  sofa->PutBabyToWatchTV(*scene.baby);
  EXPECT_TRUE(scene.rig.hub->handlingAnItem);
  EXPECT_EQ(scene.rig.hub->heldObject, &bottle);
  EXPECT_TRUE(scene.rig.dropButton->activeSelf());

  sofa->isBabyOnSofa = false;
  scene.rig.CarryBaby(scene.baby->gameObject());
  sofa->PutBabyToWatchTV(*scene.baby);
  EXPECT_FALSE(scene.rig.hub->handlingAnItem);
  EXPECT_FALSE(scene.rig.hub->isHoldingBaby);
  EXPECT_EQ(scene.rig.hub->heldObject, nullptr);
}

class LevelOneComputer : public Seats {
 protected:
  LevelOneComputer() : Seats(1) {}
  void UseAndWait() {
    scene.rig.hub->isAtGamingPC = true;
    pc->PlayGameOnComputer(Player());
    world.StepSeconds(8.02);
  }
};

TEST_F(LevelOneComputer, AnEarlyUseReportsOnlyTheLastPairAndSpendsNothing) {
  scene.level->AwaitPairs({{3, 2}});
  UseAndWait();
  EXPECT_FALSE(pc->babyCryPlayed);
  EXPECT_EQ(test::SoundCount("BabyCry"), 0);
  EXPECT_TRUE(Controller().isPlayingPC);

  // At its own step the interruption runs, and the next pair follows.
  scene.level->AwaitPairs({{4, 0}, {7, 0}});
  UseAndWait();
  EXPECT_TRUE(pc->babyCryPlayed);
  EXPECT_EQ(test::SoundCount("BabyCry"), 1);
  EXPECT_EQ(scene.level->accepted, (Pairs{{4, 0}, {7, 0}}));
  EXPECT_FALSE(Controller().isPlayingPC);
  EXPECT_EQ(pc->gameObject().layer, 8);
  EXPECT_FLOAT_EQ(scene.camera->fieldOfView, 60.0f);

  // Later uses only report the last pair and leave the player seated.
  scene.level->accepted.clear();
  scene.level->AwaitPairs({{4, 0}, {7, 0}});
  // Step 2 awaits {7, 0}. At step 1 the level would be waiting for {4, 0}, which a later use does
  // not report, and the last pair would not be accepted.
  scene.level->levelStepCount = 2;
  UseAndWait();
  EXPECT_EQ(scene.level->accepted, (Pairs{{7, 0}}));
  EXPECT_TRUE(Controller().isPlayingPC);
  EXPECT_EQ(test::SoundCount("BabyCry"), 1);
}

struct LastStepCase {
  int level;
  int step;
  bool ends;
};

void PrintTo(const LastStepCase& c, std::ostream* os) {
  *os << "level " << c.level << " step " << c.step;
}

class ComputerLastStep : public testing::TestWithParam<LastStepCase> {};

TEST_P(ComputerLastStep, TakingTheSeatEndsLevelsThreeToFiveAtTheirFinalStep) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& pc = world.Create("Gaming PC").AddComponent<game::GamingPCManaging>();
  pc.gamingPCVideoPlyr = &world.Create("Screen").AddComponent<engine::VideoPlayer>();
  scene.level->levelStepCount = GetParam().step;
  pc.PlayGameOnComputer(scene.rig.body->transform());
  EXPECT_EQ(scene.level->lastStepTriggered, GetParam().ends);
}

// Levels 3, 4 and 5 end at steps 12, 16 and 15. Step 11 on level 3 is one short, and step 17 on
// levels 1 and 6 lies past all three, yet does not end them.
INSTANTIATE_TEST_SUITE_P(Levels, ComputerLastStep,
                         testing::Values(LastStepCase{3, 12, true}, LastStepCase{4, 16, true},
                                         LastStepCase{5, 15, true}, LastStepCase{3, 11, false},
                                         LastStepCase{1, 17, false}, LastStepCase{6, 17, false}));

struct UnderBedCase {
  int level;
  int step;
  bool scare;
};

void PrintTo(const UnderBedCase& c, std::ostream* os) {
  *os << "level " << c.level << " step " << c.step;
}

class UnderTheBigBed : public testing::TestWithParam<UnderBedCase> {};

TEST_P(UnderTheBigBed, TheHubSendsThePlayerUnderAndOnlyTheScriptGetsHimOut) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& bed = scene.rig.AddTarget("Big Bed").AddComponent<game::BigBedManaging>();
  world.Step();
  scene.level->levelStepCount = GetParam().step;
  world.Tap("Jump");
  EXPECT_EQ(bed.gameObject().layer, 0);
  EXPECT_TRUE(scene.rig.player->blockPlayer);
  EXPECT_EQ(test::SoundCount("scarySurprise"), GetParam().scare ? 1 : 0);
  world.StepSeconds(0.15);
  engine::Transform& player = scene.rig.body->transform();
  EXPECT_TRUE(Near(player.position(), {-3.67f, 2.1f, -0.17f}));
  EXPECT_TRUE(SameRotation(player.rotation(), Euler(0, 95, 0)));
  EXPECT_TRUE(SameRotation(scene.rig.camera->transform().localRotation(), Euler(0, 10, 0)));

  // A pitch other than zero is set first, so the check for 0 further down shows that getting out
  // resets it rather than finding it untouched.
  scene.rig.player->cameraPitch = 40;
  bed.GetOutOfUnderBed();
  world.StepSeconds(0.15);
  EXPECT_TRUE(Near(player.position(), {-4.04f, 3.4f, 1.08f}, 0.05f));
  EXPECT_TRUE(SameRotation(player.rotation(), Euler(0, 160, 0)));
  EXPECT_FALSE(scene.rig.player->blockPlayer);
  EXPECT_NEAR(scene.rig.player->cameraPitch, 0.0f, 1e-3f);
  EXPECT_EQ(bed.gameObject().layer, 8);
}

// The scare needs both level 2 and step 6: the second row changes just the step and the third just
// the level, and neither plays the sound.
INSTANTIATE_TEST_SUITE_P(Levels, UnderTheBigBed,
                         testing::Values(UnderBedCase{2, 6, true}, UnderBedCase{2, 5, false},
                                         UnderBedCase{3, 6, false}));

}  // namespace
