#pragma once

#include <functional>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/math/math.h"

namespace engine {

class Camera;

enum class Ease { Linear, OutQuad, InOutQuad };

struct TweenState;

// A running tween. Several may drive one property: the one started last wins.
// A tween whose target is destroyed stops silently.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}

  bool IsActive() const;
  // Ends it where it stands; with `complete` it jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> callback);

 private:
  std::weak_ptr<TweenState> state_;
};

// Game-time tweens of transforms and camera fields of view.
namespace tweens {
Tween Move(Transform& target, const Vector3& worldPosition, float duration);
Tween LocalMove(Transform& target, const Vector3& localPosition, float duration);
Tween Rotate(Transform& target, const Vector3& worldEuler, float duration);
Tween LocalRotate(Transform& target, const Vector3& localEuler, float duration);
Tween FieldOfView(Camera& camera, float fieldOfView, float duration);
// Ends every tween that drives `target`.
void KillAll(const Object& target, bool complete = false);
}  // namespace tweens

class TweenSystem : public EngineModule {
 public:
  void OnFramePhase(float dt) override;
  Tween Add(std::shared_ptr<TweenState> state);
  void KillAll(const Object& target, bool complete);
  size_t activeCount() const { return tweens_.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
