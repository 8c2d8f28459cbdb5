/*
 * Taps the hub's buttons through the input layer and checks what follows: the prop calls recorded
 * by the doubles, the number of interstitials requested and the hub's own flags. A test builds its
 * state through the rig, taps a button, then reads the shared PropCalls() list. That list lives
 * outside the fixture, so the constructor empties it after the first frame, and tests that loop
 * over several cases empty it again themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/support/player_rig.h"
#include "gameplay/support/prop_doubles.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/math/math.h"

namespace {

using test::PlayerRig;
using test::PropCalls;

class HubButtons : public testing::Test {
 protected:
  HubButtons() {
    world.Step();
    PropCalls().clear();
  }

  // Members are built in declaration order and the rig takes the world, so the world has to stay
  // first.
  test::World world;
  PlayerRig rig{world};
};

TEST_F(HubButtons, JumpWithNothingAheadDoesNothing) {
  world.Tap("Jump");

  EXPECT_TRUE(PropCalls().empty());
  EXPECT_EQ(rig.interstitials, 0);
}

TEST_F(HubButtons, SprintDropsTheHeldItemByItsComponent) {
  struct Case {
    std::string kind;
    std::function<void(engine::GameObject&)> add;
    // The single call expected on the held prop; the whole list is compared, so an extra call
    // fails the case too.
    std::string drop;
  };
  using namespace test;
  const std::vector<Case> cases = {
      {"milkBottle", [](auto& o) { o.template AddComponent<FakeBottle>(); },
       "Bottle.DropTheBottle"},
      {"babyDiaper", [](auto& o) { o.template AddComponent<FakeDiaper>(); },
       "Diaper.DropTheDiaper"},
      {"littleMonster", [](auto& o) { o.template AddComponent<FakeMonster>(); },
       "Monster.DropTheMonster"},
      {"bearToy", [](auto& o) { o.template AddComponent<FakeBear>(); }, "Bear.DropTheBearToy"},
      {"extinguishero", [](auto& o) { o.template AddComponent<FakeExtinguisher>(); },
       "Extinguisher.DropTheExtingui"},
      {"baseballBat", [](auto& o) { o.template AddComponent<FakeBat>(); }, "Bat.DropTheBaseBat"},
      {"magicOrbWand", [](auto& o) { o.template AddComponent<FakeWand>(); },
       "Wand.DropTheMagicOrb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    world.Step();  // the last tap's button goes up
    PropCalls().clear();
    // The rig is shared by the whole loop, so without this reset the second kind would count 2.
    rig.interstitials = 0;
    auto& item = rig.AddLoose(c.kind);
    c.add(item);
    rig.HoldItem(item, c.kind);

    world.Tap("Sprint");

    EXPECT_EQ(PropCalls(), std::vector<std::string>{c.drop});
    EXPECT_EQ(rig.interstitials, 1);
    // Empties the hands, so that the next kind starts from the same state as the first.
    rig.hub->DeclareDropingObjectEvent();
  }
}

TEST_F(HubButtons, DroppingTheCarriedBabyRequestsTwoInterstitials) {
  auto& baby = rig.AddLoose("Baby");
  baby.AddComponent<test::FakeBaby>();
  rig.CarryBaby(baby);

  world.Tap("Sprint");

  EXPECT_EQ(PropCalls(), std::vector<std::string>{"Baby.DropTheBaby"});
  // The baby costs two requests, where a dropped item in the test above costs one.
  EXPECT_EQ(rig.interstitials, 2);
}

TEST_F(HubButtons, SprintWithEmptyHandsDoesNothing) {
  world.Tap("Sprint");

  EXPECT_TRUE(PropCalls().empty());
  EXPECT_EQ(rig.interstitials, 0);
}

TEST_F(HubButtons, DeclaringTheDropEmptiesTheHands) {
  rig.HoldItem(rig.AddLoose("Bottle"), "milkBottle");
  // Set by hand on top of a held item, so that a single call is shown to clear the item state and
  // the baby state together.
  rig.hub->isHoldingBaby = true;

  rig.hub->DeclareDropingObjectEvent();

  EXPECT_FALSE(rig.hub->handlingAnItem);
  EXPECT_FALSE(rig.hub->isHoldingBaby);
  EXPECT_FALSE(rig.hub->heldObject);
  EXPECT_EQ(rig.hub->lastHandledItemName, "");
  EXPECT_FALSE(rig.dropButton->activeSelf());
}

TEST_F(HubButtons, StandUpLeavesTheSofaOrTheComputer) {
  for (bool sofa : {true, false}) {
    SCOPED_TRACE(sofa ? "sofa" : "computer");
    PropCalls().clear();
    rig.interstitials = 0;
    auto& seat = rig.AddTarget(sofa ? "Sofa" : "PC");
    if (sofa) {
      seat.AddComponent<test::FakeSofa>();
    } else {
      seat.AddComponent<test::FakeGamingPC>();
    }
    world.Tap("Jump");
    ASSERT_TRUE(rig.standUpButton->activeSelf());
    EXPECT_TRUE(sofa ? rig.hub->isOnSofa : rig.hub->isAtGamingPC);
    // An inactive seat is no longer hit by the ray. Standing up is thus shown to need no target,
    // and the next round's seat is the one ahead.
    seat.SetActive(false);

    world.Tap("StandUP");

    EXPECT_EQ(PropCalls(),
              (std::vector<std::string>{sofa ? "Sofa.WatchTVOnSofa" : "PC.PlayGameOnComputer",
                                        sofa ? "Sofa.GetOutOfSofa" : "PC.GetOutOfComputer"}));
    EXPECT_FALSE(rig.hub->isOnSofa || rig.hub->isAtGamingPC);
    EXPECT_FALSE(rig.standUpButton->activeSelf());
    // One request comes from the Jump that seated the player, the other from StandUP.
    EXPECT_EQ(rig.interstitials, 2);
  }
}

TEST_F(HubButtons, StandUpWhileNotSeatedDoesNothing) {
  world.Tap("StandUP");

  EXPECT_TRUE(PropCalls().empty());
  EXPECT_EQ(rig.interstitials, 0);
}

// A seat that puts the camera level at once, as the seat's tween does by its end.
struct LevellingSofa : test::FakeSofa {
  // Child 0 of the player has to be the camera whose angle the test below reads.
  void WatchTVOnSofa(engine::Transform& player) override {
    player.GetChild(0).SetLocalEulerAngles({0, 0, 0});
  }
};

TEST_F(HubButtons, StandingUpTakesThePitchFromTheSeatedCamera) {
  game::PlayerController& player = *rig.player;
  player.clampXaxis = {-45.0f, 45.0f};
  player.rotationSensitivity = 500.0f;  // 10 degrees a frame at full axis
  engine::Input::SetAxis("Mouse Y", 1.0f);
  // Four frames of 10 degrees give 40, still inside the bound of 45, so the limit has not yet cut
  // anything off.
  world.Step(4);
  engine::Input::SetAxis("Mouse Y", 0.0f);
  ASSERT_NEAR(player.cameraPitch, 40.0f, 1e-3f);

  auto& sofa = rig.AddTarget("Sofa");
  sofa.AddComponent<LevellingSofa>();
  world.Tap("Jump");
  // The override above changes only the camera's angles, so the test sets this flag for the time
  // in the seat and clears it after standing up.
  player.isWatchingTV = true;
  sofa.SetActive(false);
  world.Tap("StandUP");
  player.isWatchingTV = false;
  engine::Input::SetAxis("Mouse Y", 1.0f);
  world.Step();

  // Without the resync the old 40 degrees plus this frame's 10 pass the bound
  // and the camera snaps to 45 degrees up.
  EXPECT_NEAR(player.cameraPitch, 10.0f, 1e-3f);
  // Looking up is a negative turn about x, so a pitch of 10 is an angle of -10. WrapAngle lets the
  // check hold if the engine reports the same turn as 350.
  EXPECT_NEAR(engine::WrapAngle(rig.camera->transform().localEulerAngles().x), -10.0f, 1e-3f);
}

TEST_F(HubButtons, PauseWorksWhileSeatedAndCarrying) {
  auto& baby = rig.AddLoose("Baby");
  baby.AddComponent<test::FakeBaby>();
  rig.CarryBaby(baby);
  // Sitting and carrying are set together without any seat in the scene, as only the pause button
  // is under test.
  rig.hub->isOnSofa = true;

  world.Tap("Pause");

  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(rig.pausePanel->activeSelf());
  EXPECT_EQ(rig.interstitials, 1);

  rig.hub->OnResumeGameBtnClick();

  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(rig.pausePanel->activeSelf());
}

TEST_F(HubButtons, MainMenuButtonUnpausesAndLoadsTheMenu) {
  engine::SceneManager::RegisterScene(1, "Menu", [](engine::Scene&) {});
  world.Tap("Pause");

  rig.hub->OnGoToMainMenuBtnClick();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  // One request for Pause and one for the menu button.
  EXPECT_EQ(rig.interstitials, 2);
  // Time runs again as soon as the button is clicked, but the active scene is checked only after a
  // frame has passed.
  world.Step();

  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(HubButtons, TheFirstHubOfALoadedSceneStaysRegistered) {
  // A second hub in the same scene must not take over the static instance; no frame is stepped
  // before the checks.
  auto& second = world.Create("Second Camera").AddComponent<game::InteractionManager>();

  EXPECT_EQ(game::InteractionManager::instance.get(), rig.hub);
  EXPECT_NE(game::InteractionManager::instance.get(), &second);
}

}  // namespace
