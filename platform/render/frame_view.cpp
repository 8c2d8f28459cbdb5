/*
 * Builds the matrices and six clip planes of one camera view, then tests spheres against those
 * planes.
 */
#include "platform/render/frame_view.h"

#include "platform/engine/transform.h"

namespace engine {

FrameView FrameView::From(const Camera& camera, float aspect) {
  const Transform& t = camera.transform();
  FrameView v;
  v.position = t.position();
  const Quaternion rotation = t.rotation();
  v.right = rotation * axes::kRight;
  v.up = rotation * axes::kUp;
  v.view = glm::lookAtLH(v.position, v.position + rotation * axes::kForward, v.up);
  v.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect,
                                       camera.nearClipPlane, camera.farClipPlane);
  v.viewProjection = v.projection * v.view;
  // Clip planes straight from the combined matrix (Gribb and Hartmann).
  const Matrix4 m = glm::transpose(v.viewProjection);
  for (int i = 0; i < 3; ++i) {
    // Row 3 plus or minus row i: inside the view both sums are positive, so the normals point
    // inwards.
    v.planes_[2 * i] = m[3] + m[i];
    v.planes_[2 * i + 1] = m[3] - m[i];
  }
  // Unit normals turn the dot product in SeesSphere into a distance that can be compared with a
  // radius.
  for (Vector4& p : v.planes_) p /= glm::length(Vector3(p));
  return v;
}

bool FrameView::SeesSphere(const Vector3& centre, float radius) const {
  for (const Vector4& p : planes_) {
    if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

}  // namespace engine
