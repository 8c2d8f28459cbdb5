#pragma once

#include "platform/math/math.h"
#include "platform/media/camera.h"

namespace engine {

// Where the frame is seen from: the main camera's matrices for one frame.
struct FrameView {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Matrix4 viewProjection{1.0f};
  Vector3 position{0.0f};
  Vector3 right = axes::kRight;
  Vector3 up = axes::kUp;

  static FrameView From(const Camera& camera, float aspect);
  // False when the sphere lies wholly outside the view.
  bool SeesSphere(const Vector3& centre, float radius) const;

 private:
  Vector4 planes_[6];
};

}  // namespace engine
