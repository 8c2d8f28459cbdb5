// The baby's faces: still expressions fade in once, crying, angry and horror loop.
#include <array>

#include "gameplay/characters/baby_boy_manager.h"
#include "platform/engine/random.h"
#include "platform/media/skinned_mesh_renderer.h"

namespace game {
namespace {

constexpr double kFadeStep = 0.05;

using S = FaceBlendShape;
constexpr std::array<S, 6> kShapes = {S::sad,      S::angry,     S::bigSmile,
                                      S::sadMouth, S::mouthOpen, S::baseNeutral};

struct StillFace {
  FaceExpression expression;
  std::array<float, 6> weights;  // in kShapes order
};

// A row gives all six weights, zeros included, so fading one face in also fades the previous one
// out.
constexpr StillFace kStillFaces[] = {
    {FaceExpression::neutral, {0, 0, 0, 15, 0, 100}},
    {FaceExpression::bigSmile, {0, 0, 75, 0, 0, 0}},
    {FaceExpression::normalSmile, {0, 0, 30, 0, 0, 0}},
    {FaceExpression::sadFace, {70, 0, 0, 60, 0, 0}},
};

struct LoopingFace {
  FaceExpression expression;
  float sad;
  float angry;
  float mouth;
  bool randomWait;  // 1.75 s to 2.5 s, else 2.5 s
};

constexpr LoopingFace kLoopingFaces[] = {
    {FaceExpression::crying, 70, 0, 50, true},
    {FaceExpression::Angry, 0, 100, 50, true},
    {FaceExpression::horror, 0, 100, 100, false},
};

// Returns null when the expression is not in the given table, which is how callers tell still
// faces from looping ones.
template <class Face, size_t N>
const Face* FindFace(const Face (&faces)[N], FaceExpression expression) {
  for (const Face& face : faces) {
    if (face.expression == expression) return &face;
  }
  return nullptr;
}

}  // namespace

// expressionLoops must be set before the routine starts, because the loop tests it on entry. The
// old routine is stopped first so that two loops never drive the mouth together.
void BabyBoyManager::ActivateAFaceExpression(FaceExpression expression) {
  if (FindFace(kLoopingFaces, expression)) {
    expressionLoops = true;
  } else if (FindFace(kStillFaces, expression)) {
    expressionLoops = false;
  }
  currentExpression = expression;
  StopRoutine(expressionRoutine);
  expressionRoutine = StartRoutine(FaceExpressionRoutine());
}

engine::Routine BabyBoyManager::FaceExpressionRoutine() {
  // A copy, so this run keeps its face even if currentExpression changes later.
  const FaceExpression expression = currentExpression;
  if (const StillFace* face = FindFace(kStillFaces, expression)) {
    for (size_t i = 0; i < kShapes.size(); ++i) {
      // The six fades run side by side and take one second together; awaiting them in turn would
      // take six.
      StartRoutine(FadeBlendShape(kShapes[i], face->weights[i], 1.0f, {}));
    }
    co_return;
  }
  const LoopingFace* face = FindFace(kLoopingFaces, expression);
  if (!face) co_return;
  while (expressionLoops) {
    // The weights are set outright, so a round starts with the mouth closed and only mouthOpen is
    // animated.
    SetBlendShape(S::sad, face->sad);
    SetBlendShape(S::angry, face->angry);
    SetBlendShape(S::bigSmile, 0);
    SetBlendShape(S::sadMouth, 60);
    SetBlendShape(S::mouthOpen, 0);
    SetBlendShape(S::baseNeutral, 0);
    // Opening and closing take about 0.5 s each, less together than the shortest wait of 1.75 s,
    // so the mouth is shut before the next round.
    StartRoutine(FadeBlendShape(S::mouthOpen, face->mouth, 0.5f, [this] {
      StartRoutine(FadeBlendShape(S::mouthOpen, 0, 0.5f, {}));
    }));
    co_await engine::WaitSeconds(face->randomWait ? engine::Random::Range(1.75f, 2.5f) : 2.5f);
  }
}

engine::Routine BabyBoyManager::FadeBlendShape(FaceBlendShape shape, float target, float duration,
                                               std::function<void()> followUp) {
  const double steps = duration / kFadeStep;
  // A duration that is a whole number of steps must not lose one to rounding.
  const int count = static_cast<int>(steps + 1e-6);
  // For 0.5 s there are 10 steps, so going from 0 to 50 adds 5 per step.
  const float delta = static_cast<float>((target - BlendShape(shape)) / steps);
  for (int i = 0; i < count; ++i) {
    SetBlendShape(shape, BlendShape(shape) + delta);
    co_await engine::WaitSeconds(kFadeStep);
  }
  // Lands exactly on the target whatever rounding has built up, and covers a duration shorter than
  // one step, where the loop does not run.
  SetBlendShape(shape, target);
  if (followUp) followUp();
}

// The enum value is used directly as the mesh's index, so the two must stay aligned. Without a
// mesh, writes are dropped and BlendShape reads 0.
void BabyBoyManager::SetBlendShape(FaceBlendShape shape, float weight) {
  if (faceSkinnedMR) faceSkinnedMR->SetBlendShapeWeight(static_cast<int>(shape), weight);
}

float BabyBoyManager::BlendShape(FaceBlendShape shape) const {
  return faceSkinnedMR ? faceSkinnedMR->GetBlendShapeWeight(static_cast<int>(shape)) : 0.0f;
}

}  // namespace game
