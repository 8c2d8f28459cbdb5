#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Y up, Z forward, X right, left-handed, metres; Euler angles in degrees
// applied Z, then X, then Y.
namespace axes {
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
}  // namespace axes

inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

// Euler angles in degrees, each in [0, 360), such that Euler(result) == q.
Vector3 ToEuler(const Quaternion& q);

// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = axes::kUp);

float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
// Wraps an angle in degrees to (-180, 180].
float WrapAngle(float degrees);
// Wraps an angle in degrees to [0, 360).
float Repeat360(float degrees);

}  // namespace engine
