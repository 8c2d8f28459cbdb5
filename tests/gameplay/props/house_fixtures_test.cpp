/*
 * These tests work a door, a fridge, a light switch, a phone, a glowing sign and a spinning
 * object, and check their poses, sounds and timing and what they report to the level. AddTarget
 * puts a prop where the hub's "Jump" reaches it, and other tests call the prop's methods directly.
 * For reports, a test first tells the level which pairs or step to await, then acts, then reads
 * the accepted list or the logged level calls. The parameterised suites repeat one such sequence
 * over several levels, including levels where nothing may be reported.
 */
#include <gtest/gtest.h>

#include "gameplay/props/door_managing.h"
#include "gameplay/props/feed_me_mesh_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/phone_managing.h"
#include "gameplay/props/rotate_self.h"
#include "gameplay/props/tlaja_managing.h"
#include "gameplay/support/prop_checks.h"
#include "gameplay/support/prop_level.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/dissolve_effect.h"
#include "platform/media/light.h"

namespace {

using engine::Euler;
using engine::Vector3;
using test::CallsOf;
using test::Pairs;
using test::PropScene;
using test::SameRotation;

// A closeable door keeps layer 8 when open, so the hub can press it again; the other kind moves to
// its afterOpenLayer, 10.
struct DoorLayerCase {
  bool closeable;
  int layerWhenOpen;
};

class DoorLayers : public testing::TestWithParam<DoorLayerCase> {};

TEST_P(DoorLayers, TheHubOpensAndClosesTheDoorToItsPoses) {
  test::World world;
  PropScene scene(world, 3);
  auto& door = scene.rig.AddTarget("Door").AddComponent<game::DoorManaging>();
  door.isCloseable = GetParam().closeable;
  // Set in both cases, so the closeable case also shows that such a door ignores it.
  door.afterOpenLayer = 10;
  door.openedRotValues = {0, 90, 0};
  world.Step();

  world.Tap("Jump");
  world.StepSeconds(0.5);
  EXPECT_TRUE(door.isOpened);
  EXPECT_TRUE(SameRotation(door.transform().localRotation(), Euler(0, 90, 0)));
  EXPECT_EQ(door.gameObject().layer, GetParam().layerWhenOpen);
  EXPECT_EQ(test::Sounds(), (std::vector<std::string>{"DoorOPEN"}));

  // A non-closeable door has left the ray; a script still closes it.
  if (GetParam().closeable) {
    world.Tap("Jump");
  } else {
    door.CloseThedoor();
  }
  world.StepSeconds(0.5);
  EXPECT_FALSE(door.isOpened);
  EXPECT_TRUE(SameRotation(door.transform().localRotation(), Euler(0, 0, 0)));
  // The log holds both sounds since the start of the test. The outer parentheses keep the macro
  // from splitting the braces at the comma.
  EXPECT_EQ(test::Sounds(), (std::vector<std::string>{"DoorOPEN", "DoorCLOSE"}));
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorLayers,
                         testing::Values(DoorLayerCase{true, 8}, DoorLayerCase{false, 10}));

TEST(Door, LockedIgnoresTheHubButNotAScriptAndRepeatsDoNothing) {
  test::World world;
  PropScene scene(world, 3);
  auto& door = scene.rig.AddTarget("Door").AddComponent<game::DoorManaging>();
  door.isLocked = true;
  world.Step();
  world.Tap("Jump");
  EXPECT_FALSE(door.isOpened);

  // The lock stops the hub's press but not a direct call. Four calls give two sounds, because the
  // second open and the second close find the door already in that state.
  door.OpenTheDoor();
  door.OpenTheDoor();
  EXPECT_TRUE(door.isOpened);
  door.CloseThedoor();
  door.CloseThedoor();
  EXPECT_EQ(test::Sounds(), (std::vector<std::string>{"DoorOPEN", "DoorCLOSE"}));
}

// Shared by the door, light switch and phone suites. The level awaits the first list, and the
// second is what must get through: {3, {{4, 2}}, {}} means that closing a door on level 3 reports
// nothing, even with a pair awaited.
struct ReportCase {
  int level;
  Pairs awaited;
  Pairs accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportCase. It labels a failing case with its level.
void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class DoorCloseReports : public testing::TestWithParam<ReportCase> {};

TEST_P(DoorCloseReports, ClosingReportsTheLevelsPairsInOrderAndOpeningNone) {
  test::World world;
  PropScene scene(world, GetParam().level);
  scene.level->AwaitPairs(GetParam().awaited);
  auto& door = world.Create("Door").AddComponent<game::DoorManaging>();
  // The door is opened first because closing one that is already closed does nothing.
  door.OpenTheDoor();
  EXPECT_TRUE(scene.level->accepted.empty());
  door.CloseThedoor();
  // Vector equality checks order and number as well: on level 1, {3, 2} must come before {6, 2}.
  EXPECT_EQ(scene.level->accepted, GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Levels, DoorCloseReports,
                         testing::Values(ReportCase{1, {{3, 2}, {6, 2}}, {{3, 2}, {6, 2}}},
                                         ReportCase{2, {{2, 2}}, {{2, 2}}},
                                         ReportCase{4, {{4, 2}}, {{4, 2}}},
                                         ReportCase{3, {{4, 2}}, {}}, ReportCase{6, {{2, 2}}, {}}));

// An empty events list means that opening the door at that step must start no level event.
struct OpenEventCase {
  int level;
  int step;
  std::vector<std::string> events;
};

void PrintTo(const OpenEventCase& c, std::ostream* os) {
  *os << "level " << c.level << " step " << c.step;
}

class DoorOpenEvents : public testing::TestWithParam<OpenEventCase> {};

TEST_P(DoorOpenEvents, OpeningStartsTheLevelsEventOnlyAtItsStep) {
  test::World world;
  PropScene scene(world, GetParam().level);
  // The pair {7, 0} is awaited in every case, so the check at the end also proves that the other
  // cases do not report it.
  scene.level->AwaitAtStep(GetParam().step, {{7, 0}});
  world.Create("Door").AddComponent<game::DoorManaging>().OpenTheDoor();
  EXPECT_EQ(CallsOf("Level."), GetParam().events);
  // Level 6 ends on the door opened at step 17.
  const bool endsLevelSix = GetParam().level == 6 && GetParam().step == 17;
  const Pairs expected = endsLevelSix ? Pairs{{7, 0}} : Pairs();
  EXPECT_EQ(scene.level->accepted, expected);
}

// Neighbouring steps pin the condition down: level 6 starts its event at step 14 but not at 13,
// and level 4 at 15 but not at 14.
INSTANTIATE_TEST_SUITE_P(
    Steps, DoorOpenEvents,
    testing::Values(OpenEventCase{6, 14, {"Level.TriggerSurprisingMonsterOnOpen"}},
                    OpenEventCase{6, 17, {}}, OpenEventCase{6, 13, {}},
                    OpenEventCase{4, 15, {"Level.TriggerSpecialScaryEvtOne"}},
                    OpenEventCase{4, 14, {}},
                    OpenEventCase{3, 8, {"Level.TriggerSpecialEventFour"}},
                    OpenEventCase{3, 17, {}}, OpenEventCase{1, 14, {}}));

// The door's closed angle is yaw -90 and its open angle is 0. The constructor ends with a step, so
// each test starts with a world that has already run once.
class Fridge : public testing::Test {
 protected:
  Fridge() {
    door = &scene.rig.AddTarget("Fridge Door");
    door->transform().SetLocalEulerAngles({0, -90, 0});
    fridge = &door->AddComponent<game::TlajaManaging>();
    fridge->doorTR = &door->transform();
    world.Step();
  }
  bool DoorAt(float yaw) const {
    return SameRotation(door->transform().localRotation(), Euler(0, yaw, 0));
  }

  // Members are initialised in the order they are declared, so the world must stay above the scene
  // that is built from it.
  test::World world;
  PropScene scene{world, 6};
  engine::GameObject* door = nullptr;
  game::TlajaManaging* fridge = nullptr;
};

// Three presses, four steps apart, mean open, close, open, so the door must rest at 0. The next
// three mean close, open, close and must end at -90. A swing that added its turn to the current
// angle would miss these when interrupted.
TEST_F(Fridge, PressesWhileTheDoorSwingsNeverTurnItPastItsTwoAngles) {
  for (int press = 0; press < 3; ++press) {
    world.Tap("Jump");
    world.Step(4);
  }
  world.StepSeconds(0.5);
  EXPECT_TRUE(fridge->isOpened);
  EXPECT_TRUE(DoorAt(0));

  world.Tap("Jump");
  world.Step(2);
  world.Tap("Jump");
  world.Step(2);
  world.Tap("Jump");
  world.StepSeconds(0.5);
  EXPECT_FALSE(fridge->isOpened);
  EXPECT_TRUE(DoorAt(-90));
}

TEST_F(Fridge, ClosesItselfSilentlyAfterItsDelay) {
  fridge->autoClose = true;
  fridge->OpenTheFrigo();
  // The two waits bracket the delay: still open 89.9 seconds after opening, closed and back at -90
  // after 90.6. The one sound counted belongs to the opening.
  world.StepSeconds(89.9);
  EXPECT_TRUE(fridge->isOpened);
  world.StepSeconds(0.7);
  EXPECT_FALSE(fridge->isOpened);
  EXPECT_TRUE(DoorAt(-90));
  EXPECT_EQ(test::SoundCount("PickingItem"), 1);
}

TEST_F(Fridge, ReportsOnLevelSixOnlyWhenOpenedAtStepFive) {
  scene.level->AwaitAtStep(4, {{2, 2}});
  fridge->OpenTheFrigo();
  // The door is closed again so that the later call is a real opening. The same pair is awaited at
  // step 4 and at step 5, which leaves the step as the reason for the different result.
  fridge->CloseTheFrigo();
  EXPECT_TRUE(scene.level->accepted.empty());
  scene.level->AwaitAtStep(5, {{2, 2}});
  fridge->OpenTheFrigo();
  EXPECT_EQ(scene.level->accepted, (Pairs{{2, 2}}));
}

class LightSwitchReports : public testing::TestWithParam<ReportCase> {};

// The lights start on, so the first press turns them off and the second turns them on, and both
// must report the same pairs.
TEST_P(LightSwitchReports, EveryPressTogglesTheLightsAndReports) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& lights = scene.rig.AddTarget("Switch").AddComponent<game::LightSwitcherManaging>();
  auto& lamp = world.Create("Lamp").AddComponent<engine::Light>();
  lights.lightsControlled = {&lamp};
  world.Step();

  scene.level->AwaitPairs(GetParam().awaited);
  world.Tap("Jump");
  EXPECT_FALSE(lights.lightIsON);
  EXPECT_FALSE(lamp.enabled());
  EXPECT_EQ(scene.level->accepted, GetParam().accepted);

  // The pairs are awaited anew and the accepted list is emptied, so the second press is judged by
  // itself.
  scene.level->AwaitPairs(GetParam().awaited);
  scene.level->accepted.clear();
  world.Tap("Jump");
  EXPECT_TRUE(lights.lightIsON);
  EXPECT_TRUE(lamp.enabled());
  EXPECT_EQ(scene.level->accepted, GetParam().accepted);
  EXPECT_EQ(test::SoundCount("PickingItem"), 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, LightSwitchReports,
                         testing::Values(ReportCase{1, {{3, 1}, {6, 1}}, {{3, 1}, {6, 1}}},
                                         ReportCase{2, {{0, 1}, {2, 1}}, {{0, 1}, {2, 1}}},
                                         ReportCase{4, {{3, 1}, {4, 1}}, {{3, 1}, {4, 1}}},
                                         ReportCase{5, {{1, 1}}, {{1, 1}}},
                                         ReportCase{3, {{3, 1}}, {}}));

// Different starting values tell multiplying from assigning: a factor of 0.5 takes the first light
// from its default 1 to 0.5, and the second from 2 to 1.
TEST(LightSwitch, MultipliesTheIntensityOfEveryLight) {
  test::World world;
  auto& lights = world.Create("Switch").AddComponent<game::LightSwitcherManaging>();
  auto& a = world.Create("A").AddComponent<engine::Light>();
  auto& b = world.Create("B").AddComponent<engine::Light>();
  b.intensity = 2;
  lights.lightsControlled = {&a, &b};
  lights.MultiplyLightByFactor(0.5f);
  EXPECT_FLOAT_EQ(a.intensity, 0.5f);
  EXPECT_FLOAT_EQ(b.intensity, 1.0f);
}

class PhoneAnswers : public testing::TestWithParam<ReportCase> {};

TEST_P(PhoneAnswers, AnsweringStopsTheRingAndReports) {
  test::World world;
  PropScene scene(world, GetParam().level);
  auto& object = scene.rig.AddTarget("Phone");
  auto& source = object.AddComponent<engine::AudioSource>();
  auto& animator = object.AddComponent<engine::Animator>();
  auto& phone = object.AddComponent<game::PhoneManaging>();
  phone.ringSong = "RingTone";
  world.Step();
  scene.level->AwaitPairs(GetParam().awaited);

  world.Tap("Jump");  // not ringing: nothing
  EXPECT_TRUE(scene.level->accepted.empty());

  // Ringing sets the flag, the animator's bool and a looping clip together, and answering has to
  // undo the flag, the bool, the loop and the playback.
  phone.ControlPhoneRing(true);
  EXPECT_TRUE(phone.isRinging);
  EXPECT_TRUE(animator.GetBool("RingPhone"));
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.clip, "RingTone");
  EXPECT_TRUE(source.isPlaying());

  world.Tap("Jump");
  EXPECT_FALSE(phone.isRinging);
  EXPECT_FALSE(animator.GetBool("RingPhone"));
  EXPECT_FALSE(source.loop);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(scene.level->accepted, GetParam().accepted);

  // A message uses the same audio source as the ring, so it replaces the ring's clip.
  phone.PlayClip("message 0");
  EXPECT_EQ(source.clip, "message 0");
  EXPECT_TRUE(source.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Levels, PhoneAnswers,
                         testing::Values(ReportCase{1, {{0, 0}}, {{0, 0}}},
                                         ReportCase{3, {{2, 2}}, {{2, 2}}},
                                         ReportCase{5, {{0, 0}}, {{0, 0}}},
                                         ReportCase{2, {{0, 0}}, {}}));

class FeedMeSign : public testing::Test {
 protected:
  FeedMeSign() {
    auto& object = world.Create("Feed Me");
    sign = &object.AddComponent<game::FeedMeMeshManaging>();
    sign->planeGO = &world.Create("Plane", &object.transform());
    sign->textGO = &world.Create("Text", &object.transform());
    sign->lightGO = &world.Create("Light", &object.transform());
    plane = &sign->planeGO->AddComponent<engine::DissolveEffect>();
    sign->textGO->AddComponent<engine::DissolveEffect>();
    world.Step();
  }
  bool LightShown() const { return sign->lightGO->activeSelf(); }
  // Looks at whether the objects are active, which is separate from the dissolve state that
  // shown() gives for the plane.
  bool AllHidden() const {
    return !sign->planeGO->activeSelf() && !sign->textGO->activeSelf() && !LightShown();
  }

  test::World world;
  game::FeedMeMeshManaging* sign = nullptr;
  engine::DissolveEffect* plane = nullptr;
};

// Times count from the show. The light is on at 0, off by 2.02, and on again by 4.02; the plane
// appears by 3.02 and is gone by 6.52, when the next cycle has begun. The extra 0.02 puts the
// checks just past each change.
TEST_F(FeedMeSign, HiddenAtFirstThenCyclesEverySixAndAHalfSeconds) {
  EXPECT_TRUE(AllHidden());
  sign->ShowAndAnimateMesh();
  EXPECT_TRUE(sign->isShowing);
  EXPECT_FALSE(plane->shown());
  EXPECT_TRUE(LightShown());
  world.StepSeconds(2.02);
  EXPECT_FALSE(LightShown());
  world.StepSeconds(1.0);
  EXPECT_TRUE(plane->shown());
  world.StepSeconds(1.0);
  EXPECT_TRUE(LightShown());
  world.StepSeconds(2.5);
  EXPECT_FALSE(plane->shown());
}

TEST_F(FeedMeSign, StoppedMidCycleStaysHiddenLightIncluded) {
  sign->ShowAndAnimateMesh();
  // At 3.5 seconds the plane is up and the light is due back at about 4. The 15 seconds that
  // follow span more than two cycles, so a loop left running would have time to show something
  // again.
  world.StepSeconds(3.5);
  sign->StopAndHideMeshes();
  world.StepSeconds(15);
  EXPECT_FALSE(sign->isShowing);
  EXPECT_TRUE(AllHidden());
}

// The second show comes at 1 second and restarts the timing. The light is still on at 2.5, where
// the first loop would have hidden it at 2, and goes off by 3.02, two seconds after the second
// show.
TEST_F(FeedMeSign, ShowingAgainRunsOneLoopOnly) {
  sign->ShowAndAnimateMesh();
  world.StepSeconds(1.0);
  sign->ShowAndAnimateMesh();
  // The first loop would hide the light here, one second after the second show.
  world.StepSeconds(1.5);
  EXPECT_TRUE(LightShown());
  world.StepSeconds(0.52);
  EXPECT_FALSE(LightShown());
}

TEST(RotateSelf, SpinsTwentyDegreesPerSecondAndWrapsToZero) {
  test::World world;
  auto& spinner = world.Create("Mobile").AddComponent<game::Rotate_self>();
  world.StepSeconds(1.0);
  EXPECT_NEAR(spinner.spinAngle, 20.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(spinner.transform().rotation(), Euler(90, spinner.spinAngle, 0)));
  // Passing 360 sets the angle to exactly 0 and drops the remainder. With a step of 0.02 seconds,
  // for example, 359.9 would grow by 0.4 to 360.3 and become 0, not 0.3.
  spinner.spinAngle = 359.9f;
  world.Step();
  EXPECT_EQ(spinner.spinAngle, 0.0f);
}

}  // namespace
