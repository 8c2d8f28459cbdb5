/*
 * Runs timed changes of transforms and cameras. Each function in tweens captures the start value
 * at once and hands Start a closure that sets the property for a progress k. TweenSystem owns the
 * shared states and advances them in OnFramePhase, while a Tween handle holds only a weak
 * reference, so its calls do nothing once the state is gone. Ending a tween only marks it killed;
 * the next frame phase removes it from the list.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/media/camera.h"

namespace engine {

struct TweenState {
  // Shared with the target; an empty cell means the target is gone. The closures hold raw
  // pointers, so TargetAlive must be checked before apply runs.
  std::shared_ptr<Object*> targetCell;
  // Compared by address in KillAll and never dereferenced, as it may outlive the object.
  const Object* target = nullptr;
  float duration = 0.0f;
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  bool killed = false;
  std::function<void(float)> apply;  // eased progress in [0, 1]
  std::function<void()> onComplete;

  bool TargetAlive() const { return targetCell && *targetCell; }
};

namespace {

// Every curve gives 0 at 0 and 1 at 1. At t = 0.25, OutQuad gives 0.4375 and InOutQuad 0.125; at
// 0.75, InOutQuad gives 0.875.
float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
  }
  return t;
}

Tween Start(const Object& target, float duration, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->targetCell = target.Cell();
  state->target = &target;
  // A negative duration becomes 0, and such a tween ends on its first frame phase.
  state->duration = std::max(0.0f, duration);
  state->apply = std::move(apply);
  return Engine::Current().Module<TweenSystem>().Add(std::move(state));
}

}  // namespace

bool Tween::IsActive() const {
  auto s = state_.lock();
  return s && !s->killed && s->TargetAlive();
}

void Tween::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || s->killed) return;
  // Marked before the callback runs, so a Kill from inside it returns early and completion cannot
  // run twice.
  s->killed = true;
  if (complete && s->TargetAlive()) {
    s->apply(1.0f);
    if (s->onComplete) Engine::Guard("tween completion", s->onComplete);
  }
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

Tween TweenSystem::Add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return Tween(state);
}

void TweenSystem::OnFramePhase(float dt) {
  // Start order is apply order, so the newest tween of a property wins.
  const size_t count = tweens_.size();
  // A callback may start tweens and so grow the vector. The loop therefore uses an index and its
  // own shared pointer, and stops at the old count: new tweens first run next frame.
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->killed || !s->TargetAlive()) {
      s->killed = true;
      continue;
    }
    s->elapsed += dt;
    // Slack for frame times that do not sum exactly to the duration.
    const bool ended = s->elapsed + 1e-5f >= s->duration;
    // A zero duration always counts as ended, so the division is never by zero.
    const float t = ended ? 1.0f : s->elapsed / s->duration;
    Engine::Guard("tween", [&] { s->apply(Eased(s->ease, t)); });
    // The apply step may itself have killed this tween, in which case completion was already dealt
    // with.
    if (t >= 1.0f && !s->killed) {
      s->killed = true;
      if (s->onComplete) Engine::Guard("tween completion", s->onComplete);
    }
  }
  std::erase_if(tweens_, [](const auto& s) { return s->killed; });
}

void TweenSystem::KillAll(const Object& target, bool complete) {
  for (auto& s : tweens_) {
    // Matches only the object given to Start: a field-of-view tween is found through its Camera,
    // not through the camera's Transform.
    if (s->target == &target && !s->killed) Tween(s).Kill(complete);
  }
}

namespace tweens {

// Both ends are fixed world points, so a parent that moves meanwhile does not shift the path;
// LocalMove follows its parent.
Tween Move(Transform& target, const Vector3& worldPosition, float duration) {
  const Vector3 from = target.position();
  Transform* t = &target;
  return Start(target, duration, [t, from, worldPosition](float k) {
    t->SetPosition(glm::mix(from, worldPosition, k));
  });
}

Tween LocalMove(Transform& target, const Vector3& localPosition, float duration) {
  const Vector3 from = target.localPosition();
  Transform* t = &target;
  return Start(target, duration, [t, from, localPosition](float k) {
    t->SetLocalPosition(glm::mix(from, localPosition, k));
  });
}

Tween Rotate(Transform& target, const Vector3& worldEuler, float duration) {
  const Quaternion from = target.rotation();
  const Quaternion to = Euler(worldEuler);
  Transform* t = &target;
  return Start(target, duration,
               [t, from, to](float k) { t->SetRotation(glm::slerp(from, to, k)); });
}

Tween LocalRotate(Transform& target, const Vector3& localEuler, float duration) {
  const Quaternion from = target.localRotation();
  const Quaternion to = Euler(localEuler);
  Transform* t = &target;
  return Start(target, duration,
               [t, from, to](float k) { t->SetLocalRotation(glm::slerp(from, to, k)); });
}

Tween FieldOfView(Camera& camera, float fieldOfView, float duration) {
  const float from = camera.fieldOfView;
  Camera* c = &camera;
  return Start(camera, duration, [c, from, fieldOfView](float k) {
    c->fieldOfView = from + (fieldOfView - from) * k;
  });
}

void KillAll(const Object& target, bool complete) {
  Engine::Current().Module<TweenSystem>().KillAll(target, complete);
}

}  // namespace tweens
}  // namespace engine
