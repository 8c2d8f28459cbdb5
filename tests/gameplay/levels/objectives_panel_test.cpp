#include <gtest/gtest.h>

#include "gameplay/levels/level_fixture.h"
#include "platform/engine/log.h"
#include "platform/math/color.h"

namespace {

class Objectives : public testing::Test {
 protected:
  test::World world;
  test::LevelScene scene{world, 1};
  game::ObjectivesPanel& panel = scene.manager->panel;
};

TEST_F(Objectives, ActivateShowsAndLightsALine) {
  panel.Activate(2, 1);

  EXPECT_TRUE(scene.Line(2, 1).activeSelf());
  EXPECT_TRUE(scene.Animator(2, 1).GetBool("OnDuty"));
  EXPECT_FALSE(scene.Line(2, 0).activeSelf());
}

TEST_F(Objectives, LightLeavesTheLineHidden) {
  panel.Light(2, 1);
  panel.LightHeader(3);

  EXPECT_FALSE(scene.Line(2, 1).activeSelf());
  EXPECT_TRUE(scene.Animator(2, 1).GetBool("OnDuty"));
  EXPECT_TRUE(scene.Animator(3).GetBool("OnDuty"));
}

TEST_F(Objectives, CompleteStopsTheHighlightAndMarksTheText) {
  panel.Activate(1, 0);
  panel.Complete(1, 0);
  panel.CompleteHeader(4);

  for (auto [animator, text] : {std::pair{&scene.Animator(1, 0), &scene.Text(1, 0)},
                                {&scene.Animator(4), &scene.Text(4)}}) {
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(text->color, engine::Color::Green());
  }
  EXPECT_EQ(scene.Text(1, 0).text, "Line 1.0 (Complete)");
  EXPECT_EQ(scene.Text(4).text, "Group 4 (Complete)");
  EXPECT_TRUE(scene.Line(1, 0).activeSelf());
  EXPECT_TRUE(scene.Animator(1, 0).GetBool("OnDuty")) << "never set back";
}

TEST_F(Objectives, CloseGroupHidesItsLinesAndCompletesTheHeader) {
  for (int line = 0; line < 3; ++line) panel.Activate(3, line);
  panel.Activate(5, 0);
  panel.Activate(5, 2);

  panel.CloseGroup(3);
  panel.CloseGroup(5, {0});

  for (int line = 0; line < 3; ++line) EXPECT_FALSE(scene.Line(3, line).activeSelf());
  EXPECT_EQ(scene.Text(3).text, "Group 3 (Complete)");
  EXPECT_FALSE(scene.Line(5, 0).activeSelf());
  EXPECT_TRUE(scene.Line(5, 2).activeSelf());
}

TEST_F(Objectives, OpenGroupShowsTheHeaderAndLightsItsFirstLine) {
  auto& header = scene.manager->allGroups[6]->gameObject();
  header.SetActive(false);

  panel.OpenGroup(6);

  EXPECT_TRUE(header.activeSelf());
  EXPECT_TRUE(scene.Animator(6, 0).GetBool("OnDuty"));
  EXPECT_FALSE(scene.Line(6, 0).activeSelf());
}

TEST_F(Objectives, AMissingLineIsLoggedAndSkipped) {
  panel.Activate(2, 7);
  panel.CompleteHeader(12);

  EXPECT_TRUE(engine::Log::Contains("has no line 7"));
  EXPECT_TRUE(engine::Log::Contains("has no group 12"));
}

}  // namespace
