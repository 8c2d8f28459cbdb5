/*
 * Builds and takes apart rotations in the engine's axis convention, and offers scalar helpers for
 * clamping, stepping and wrapping angles. ToEuler depends on the exact product order in Euler, so
 * the two must change together.
 */
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Euler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, axes::kRight);
  const Quaternion qy = glm::angleAxis(r.y, axes::kUp);
  const Quaternion qz = glm::angleAxis(r.z, axes::kForward);
  // The rightmost factor acts first: Z, then X, then Y.
  return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
  // Matrix of R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the value just past 1, where asin would return NaN.
  const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  // The limit is reached at about 89.2 degrees of pitch; beyond it yaw and roll turn about nearly
  // the same axis.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vector3 result = glm::degrees(Vector3(x, y, z));
  return {Repeat360(result.x), Repeat360(result.y), Repeat360(result.z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return IdentityRotation();
  const Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Looking straight along `up`: any right vector will do.
    r = glm::cross(std::abs(f.y) < 0.99f ? axes::kUp : axes::kForward, f);
  }
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m;
  // The columns are where the X, Y and Z axes end up.
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself when it is within reach, so a step never overshoots.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat360(float degrees) {
  // fmod keeps the sign: -30 stays -30 and becomes 330 below.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative value plus 360 can round to exactly 360, which lies outside the range.
  if (r >= 360.0f) r -= 360.0f;
  // Snap values a hair below a whole turn, which float noise produces.
  if (r > 359.9995f) r = 0.0f;
  return r;
}

float WrapAngle(float degrees) {
  float r = Repeat360(degrees);
  // 270 becomes -90, while 180 stays 180.
  return r > 180.0f ? r - 360.0f : r;
}

}  // namespace engine
