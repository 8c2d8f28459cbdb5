#include "gameplay/props/rotate_self.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {
namespace {
constexpr float kDegreesPerSecond = 20.0f;
}

void Rotate_self::Update() {
  spinAngle += kDegreesPerSecond * engine::Time::deltaTime;
  // The overshoot is dropped, not carried over.
  if (spinAngle > 360.0f) spinAngle = 0.0f;
  transform().SetRotation(engine::Euler(90.0f, spinAngle, 0.0f));
}

}  // namespace game
