/*
 * Checks that tweens move transforms and camera fields to their targets as the world steps, and
 * how they end early. Time::timeScale governs progress, so a pause freezes a tween halfway. The
 * handle returned by a tween tells whether it is still active.
 */
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/media/camera.h"
#include "platform/tween/tween.h"
#include "support/world.h"

namespace {

using engine::Vector3;
namespace tweens = engine::tweens;

TEST(Tweens, ReachTheirTargetsOverTheDurationInGameTime) {
  test::World world;
  auto& t = world.Create("t").transform();
  auto& camera = world.Create("cam").AddComponent<engine::Camera>();
  bool done = false;
  // The linear ease makes the halfway value predictable: 0.5 s of 1 s gives z = 5.
  tweens::Move(t, {0, 0, 10}, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] { done = true; });
  tweens::Rotate(t, {0, 90, 0}, 1.0f);
  tweens::FieldOfView(camera, 30.0f, 1.0f);
  world.StepSeconds(0.5);
  // One 0.02 s frame moves z by 0.2, so the tolerance catches an error of even a single frame.
  EXPECT_NEAR(t.position().z, 5.0f, 0.05f);
  EXPECT_FALSE(done);
  engine::Time::timeScale = 0.0f;
  world.StepSeconds(2.0);
  EXPECT_NEAR(t.position().z, 5.0f, 0.05f);
  engine::Time::timeScale = 1.0f;
  world.StepSeconds(0.5);
  EXPECT_TRUE(done);
  EXPECT_NEAR(t.position().z, 10.0f, 1e-4f);
  EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(camera.fieldOfView, 30.0f, 1e-4f);
}

TEST(Tweens, LocalTweensUseLocalSpaceAndTheLastStartedWins) {
  test::World world;
  auto& parent = world.Create("p").transform();
  parent.SetPosition({100, 0, 0});
  auto& child = world.Create("c", &parent).transform();
  tweens::LocalMove(child, {1, 0, 0}, 1.0f);
  tweens::LocalMove(child, {0, 0, 1}, 1.0f);
  tweens::LocalRotate(child, {0, 0, 45}, 0.5f);
  world.StepSeconds(1.0);
  EXPECT_NEAR(glm::distance(child.localPosition(), Vector3(0, 0, 1)), 0.0f, 1e-4f);
  // The parent sits at x = 100, so a target taken as a world position would put the child near 0
  // instead.
  EXPECT_NEAR(child.position().x, 100.0f, 1e-3f);
  EXPECT_NEAR(child.localEulerAngles().z, 45.0f, 1e-3f);
}

TEST(Tweens, KillStopsAndATweenOnADestroyedTargetEndsSilently) {
  test::World world;
  auto& a = world.Create("a").transform();
  auto move = tweens::Move(a, {0, 10, 0}, 1.0f);
  world.StepSeconds(0.2);
  move.Kill();
  const float y = a.position().y;
  world.StepSeconds(1.0);
  // Kill leaves the object where it was, neither finishing the move nor undoing it.
  EXPECT_FLOAT_EQ(a.position().y, y);
  EXPECT_FALSE(move.IsActive());

  auto& b = world.Create("b").transform();
  bool completed = false;
  auto gone = tweens::Move(b, {0, 10, 0}, 1.0f).OnComplete([&] { completed = true; });
  engine::Destroy(b.gameObject());
  world.StepSeconds(2.0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(gone.IsActive());

  auto& c = world.Create("c").transform();
  tweens::Move(c, {5, 0, 0}, 1.0f);
  tweens::KillAll(c, true);
  // Passing true jumps to the target at once, with no step in between.
  EXPECT_FLOAT_EQ(c.position().x, 5.0f);
}

}  // namespace
