#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/math.h"

namespace engine {

enum class Space { Self, World };

// Local pose and the parent chain; world values are derived on demand.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(const Vector3& s);

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return ToEuler(rotation()); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * axes::kForward; }
  Vector3 right() const { return rotation() * axes::kRight; }
  Vector3 up() const { return rotation() * axes::kUp; }

  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = axes::kUp);
  void LookAt(const Transform& target, const Vector3& worldUp = axes::kUp) {
    LookAt(target.position(), worldUp);
  }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
  }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose unless told otherwise.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  // Bumped on every change of this transform's local pose; consumers that
  // cache world poses compare it together with their parents'.
  unsigned long long version() const { return version_; }
  // Bumped on every change of any transform: lets caches skip a scan when nothing moved.
  static unsigned long long changeCount() { return changeCount_; }

 private:
  friend class GameObject;
  void Touch() {
    ++version_;
    ++changeCount_;
  }
  void DetachFromParent();

  Vector3 localPosition_{0.0f};
  Quaternion localRotation_ = IdentityRotation();
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned long long version_ = 0;
  static inline unsigned long long changeCount_ = 0;
};

}  // namespace engine
