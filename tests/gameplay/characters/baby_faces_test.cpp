/*
 * Reads the six blend shape weights of the baby's face while its expression changes. Still
 * expressions are compared with their final weights once the fade is over, and looping ones are
 * judged by the moments at which the mouth, shape 4, leaves zero. MouthCycles steps the world
 * itself, so each call also moves time on for whatever follows it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gameplay/support/baby_rig.h"
#include "platform/engine/random.h"

namespace {

using game::FaceExpression;

class BabyFaces : public testing::Test {
 protected:
  // Longer than the one-second fade, so the first face is complete before a test begins.
  BabyFaces() { world.StepSeconds(1.2); }

  std::array<float, 6> Weights() const {
    std::array<float, 6> weights{};
    for (int i = 0; i < 6; ++i) weights[i] = baby.face->GetBlendShapeWeight(i);
    return weights;
  }
  // The times at which the mouth starts to open, over `seconds`.
  std::vector<double> MouthCycles(double seconds) {
    std::vector<double> starts;
    float last = 0.0f;
    for (int frame = 1; frame * test::World::kFrameTime <= seconds; ++frame) {
      world.Step();
      const float mouth = baby.face->GetBlendShapeWeight(4);
      // A cycle starts where the weight goes from exactly 0 to above it. As `last` begins at 0, a
      // mouth already open in the first frame counts as a start too.
      if (last == 0.0f && mouth > 0.0f) starts.push_back(frame * test::World::kFrameTime);
      // Kept across calls, so a test that reads the peak resets it first.
      peakMouth = std::max(peakMouth, mouth);
      last = mouth;
    }
    return starts;
  }

  test::World world;
  test::PlayerRig rig{world};
  test::BabyRig baby{world, rig};
  float peakMouth = 0.0f;
};

TEST_F(BabyFaces, StillExpressionsFadeInOverOneSecond) {
  struct Case {
    FaceExpression expression;
    std::array<float, 6> weights;
  };
  for (const Case& c : std::vector<Case>{{FaceExpression::bigSmile, {0, 0, 75, 0, 0, 0}},
                                         {FaceExpression::sadFace, {70, 0, 0, 60, 0, 0}},
                                         {FaceExpression::normalSmile, {0, 0, 30, 0, 0, 0}},
                                         {FaceExpression::neutral, {0, 0, 0, 15, 0, 100}}}) {
    SCOPED_TRACE(static_cast<int>(c.expression));
    const std::array<float, 6> before = Weights();
    baby.baby->ActivateAFaceExpression(c.expression);

    world.StepSeconds(0.5);
    for (int i = 0; i < 6; ++i) {
      // A shape that starts at its target has nothing to fade. From bigSmile to sadFace, shapes 0,
      // 2 and 3 move and the other three are skipped.
      if (before[i] == c.weights[i]) continue;
      EXPECT_GT(std::abs(Weights()[i] - before[i]), 0.0f) << "shape " << i << " moves";
      EXPECT_GT(std::abs(Weights()[i] - c.weights[i]), 0.0f) << "shape " << i << " is not there";
    }
    world.StepSeconds(0.7);
    // Compared exactly: a finished fade must land on the target itself, not near it.
    EXPECT_EQ(Weights(), c.weights);
  }
}

TEST_F(BabyFaces, LoopingExpressionsOpenAndCloseTheMouthEachCycle) {
  struct Case {
    FaceExpression expression;
    float sad, angry, mouth;
    // Bounds in seconds for the time between two mouth openings; horror has equal bounds, as its
    // wait is fixed.
    double minWait, maxWait;
  };
  const double frame = test::World::kFrameTime;
  for (const Case& c : std::vector<Case>{{FaceExpression::crying, 70, 0, 50, 1.75, 2.5},
                                         {FaceExpression::Angry, 0, 100, 50, 1.75, 2.5},
                                         {FaceExpression::horror, 0, 100, 100, 2.5, 2.5}}) {
    SCOPED_TRACE(static_cast<int>(c.expression));
    // The mouth fades of the case before end first.
    baby.baby->ActivateAFaceExpression(FaceExpression::neutral);
    world.StepSeconds(1.2);
    engine::Random::InitState(11);
    peakMouth = 0.0f;
    baby.baby->ActivateAFaceExpression(c.expression);
    // No frame has passed since the call, so these shapes jump to their weights, while a still
    // expression fades in.
    EXPECT_EQ(Weights()[0], c.sad);
    EXPECT_EQ(Weights()[1], c.angry);
    EXPECT_EQ(Weights()[3], 60.0f);

    const std::vector<double> cycles = MouthCycles(12.0);

    EXPECT_FLOAT_EQ(peakMouth, c.mouth);
    ASSERT_GE(cycles.size(), 4u);
    for (size_t i = 1; i < cycles.size(); ++i) {
      // Openings are seen only at frame ends, so the measured gaps get a margin of a frame or two.
      EXPECT_GE(cycles[i] - cycles[i - 1], c.minWait - 1.5 * frame);
      EXPECT_LE(cycles[i] - cycles[i - 1], c.maxWait + 2 * frame);
    }
  }
}

TEST_F(BabyFaces, TheCryingCycleRepeatsForOneSeed) {
  const auto run = [this] {
    engine::Random::InitState(5);
    baby.baby->ActivateAFaceExpression(FaceExpression::crying);
    std::vector<double> cycles = MouthCycles(10.0);
    for (double& at : cycles) at -= cycles.front();
    return cycles;
  };
  const std::vector<double> first = run();
  EXPECT_EQ(run(), first);
  ASSERT_GE(first.size(), 3u);
  EXPECT_NE(first[1] - first[0], first[2] - first[1]) << "each wait is drawn anew";
}

TEST_F(BabyFaces, ANewExpressionEndsTheLoop) {
  baby.baby->ActivateAFaceExpression(FaceExpression::Angry);
  // Longer than the longest wait of 2.5 s, so the loop is well under way when it is replaced.
  world.StepSeconds(3.0);
  baby.baby->ActivateAFaceExpression(FaceExpression::neutral);
  world.StepSeconds(1.2);

  // Five seconds hold two of the longest waits, so a loop that lived on would open the mouth here.
  EXPECT_TRUE(MouthCycles(5.0).empty());
  EXPECT_EQ(Weights(), (std::array<float, 6>{0, 0, 0, 15, 0, 100}));
}

}  // namespace
