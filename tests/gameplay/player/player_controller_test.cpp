#include "gameplay/player/player_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/player/footsteps_sounds_player.h"
#include "gameplay/support/player_rig.h"
#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/media/audio_source.h"
#include "platform/physics/box_collider.h"

namespace {

using engine::Input;

// Takes every footstep clip the player starts, after all updates of the frame.
class StepListener : public engine::Behaviour {
 public:
  engine::AudioSource* source = nullptr;
  std::vector<std::string> played;

  void LateUpdate() override {
    if (source->clip.empty() || !source->isPlaying()) return;
    played.push_back(source->clip);
    source->clip.clear();
    source->Stop();
  }
};

class PlayerTest : public testing::Test {
 protected:
  PlayerTest() {
    rig.body->AddComponent<engine::AudioSource>();
    rig.body->AddComponent<game::FootstepsSoundsPlayer>().footSteps = {"step0", "step1", "step2"};
    steps = &rig.body->AddComponent<StepListener>();
    steps->source = rig.body->GetComponent<engine::AudioSource>();
    world.Step(5);  // settles on the floor
  }

  game::PlayerController& player() { return *rig.player; }

  test::World world;
  test::PlayerRig rig{world};
  StepListener* steps = nullptr;
};

TEST_F(PlayerTest, BlockedPlayerNeitherWalksNorLooksNorSteps) {
  player().blockPlayer = true;
  const engine::Vector3 start = rig.body->transform().position();
  Input::SetAxis("Vertical", 1.0f);
  Input::SetAxis("Mouse X", 1.0f);
  Input::SetAxis("Mouse Y", 1.0f);

  world.StepSeconds(2.0);

  EXPECT_NEAR(glm::distance(rig.body->transform().position(), start), 0.0f, 1e-3f);
  EXPECT_EQ(player().cameraPitch, 0.0f);
  EXPECT_EQ(player().bodyYaw, 0.0f);
  EXPECT_FALSE(player().playerIsWalking);
  EXPECT_EQ(player().moveSpeed, 0.0f);
  EXPECT_TRUE(steps->played.empty());

  player().blockPlayer = false;
  world.Step();

  EXPECT_EQ(player().moveSpeed, 1.8f);
  EXPECT_TRUE(player().playerIsWalking);
}

TEST_F(PlayerTest, WalksAtMoveSpeedAlongItsForward) {
  const engine::Vector3 start = rig.body->transform().position();
  Input::SetAxis("Vertical", 1.0f);

  world.StepSeconds(1.0);

  const engine::Vector3 moved = rig.body->transform().position() - start;
  EXPECT_NEAR(moved.z, 1.8f, 0.05f);
  EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
}

TEST(PlayerLook, PastAPitchBoundHoldsItAndSetsTheCameraToTheOppositeBound) {
  struct Case {
    float axis;
    float heldPitch;
    float cameraAngle;  // looking up is a negative Euler x
  };
  for (const Case& c : {Case{1.0f, 45.0f, -45.0f}, Case{-1.0f, -45.0f, 45.0f}}) {
    SCOPED_TRACE(c.axis);
    test::World world;
    test::PlayerRig rig(world);
    game::PlayerController& player = *rig.player;
    player.clampXaxis = {-45.0f, 45.0f};
    player.rotationSensitivity = 500.0f;  // 10 degrees a frame at full axis
    auto cameraAngle = [&] {
      return engine::WrapAngle(rig.camera->transform().localEulerAngles().x);
    };
    Input::SetAxis("Mouse Y", c.axis);
    world.Step(4);
    ASSERT_NEAR(player.cameraPitch, 40.0f * c.axis, 1e-3f);
    ASSERT_NEAR(cameraAngle(), -40.0f * c.axis, 1e-3f);

    world.Step();

    EXPECT_EQ(player.cameraPitch, c.heldPitch);
    EXPECT_NEAR(cameraAngle(), c.cameraAngle, 1e-3f);
    world.Step(3);
    EXPECT_EQ(player.cameraPitch, c.heldPitch);
    EXPECT_NEAR(cameraAngle(), c.cameraAngle, 1e-3f);
  }
}

TEST_F(PlayerTest, YawIsClampedOnlyWhenAsked) {
  player().rotationSensitivity = 500.0f;
  player().clampYaxis = {-30.0f, 30.0f};
  Input::SetAxis("Mouse X", 1.0f);
  world.Step(5);
  EXPECT_NEAR(player().bodyYaw, 50.0f, 1e-3f);

  player().clampByY = true;
  world.Step();

  EXPECT_EQ(player().bodyYaw, 30.0f);
  EXPECT_NEAR(engine::WrapAngle(rig.body->transform().eulerAngles().y), 30.0f, 1e-3f);
}

TEST_F(PlayerTest, StepsComeEveryIntervalAfterOneFullInterval) {
  struct Case {
    bool stairs;
    int framesBeforeFirst;  // frames of 0.02 s below one interval
    int stepsIn4_9s;
  };
  for (const Case& c : {Case{true, 12, 19}, Case{false, 42, 5}}) {
    SCOPED_TRACE(c.stairs ? "stairs" : "floor");
    test::World world;
    test::PlayerRig rig(world);
    rig.body->AddComponent<engine::AudioSource>();
    rig.body->AddComponent<game::FootstepsSoundsPlayer>().footSteps = {"step0", "step1", "step2"};
    auto& listener = rig.body->AddComponent<StepListener>();
    listener.source = rig.body->GetComponent<engine::AudioSource>();
    if (c.stairs) {
      auto& stairs = world.Create("Stairs");
      stairs.tag = "EscaliersTrigger";
      auto& volume = stairs.AddComponent<engine::BoxCollider>();
      volume.isTrigger = true;
      volume.size = engine::Vector3(20.0f);
    }
    world.Step(5);
    ASSERT_EQ(rig.player->isOnStairs, c.stairs);

    Input::SetAxis("Vertical", 0.3f);
    world.Step(c.framesBeforeFirst);
    EXPECT_TRUE(listener.played.empty());
    world.Step();
    EXPECT_EQ(listener.played.size(), 1u);

    world.StepSeconds(4.9 - (c.framesBeforeFirst + 1) * test::World::kFrameTime);
    EXPECT_EQ(static_cast<int>(listener.played.size()), c.stepsIn4_9s);
    for (const std::string& clip : listener.played) EXPECT_NE(clip, "step0");
  }
}

TEST_F(PlayerTest, StopsSteppingWhenTheStickIsReleasedAndKeepsTheTimer) {
  Input::SetAxis("Vertical", 1.0f);
  world.Step(30);
  Input::SetAxis("Vertical", 0.0f);
  world.Step();
  const float timer = rig.body->GetComponent<game::FootstepsSoundsPlayer>()->stepTimer;

  world.StepSeconds(3.0);

  EXPECT_FALSE(player().playerIsWalking);
  EXPECT_TRUE(steps->played.empty());
  EXPECT_EQ(rig.body->GetComponent<game::FootstepsSoundsPlayer>()->stepTimer, timer);
}

TEST(FootstepsOneClip, NeverPlays) {
  test::World world;
  test::PlayerRig rig(world);
  rig.body->AddComponent<engine::AudioSource>();
  rig.body->AddComponent<game::FootstepsSoundsPlayer>().footSteps = {"only"};
  Input::SetAxis("Vertical", 1.0f);

  world.StepSeconds(3.0);

  EXPECT_TRUE(rig.body->GetComponent<engine::AudioSource>()->clip.empty());
}

}  // namespace
