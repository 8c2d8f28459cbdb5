/*
 * Keeps each transform's local pose and works out world values by walking the parent chain on each
 * call, so a parent's move needs no update of its children. World setters convert into the
 * parent's space and end in a SetLocal* method, which stores the value and calls Touch(). That
 * raises the version of this transform alone, not of its children. SetParent keeps parent_ and the
 * parent's children_ list in step.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Repeated products in Rotate() pick up rounding error; normalizing here keeps the stored
  // quaternion a pure rotation.
  localRotation_ = glm::normalize(q);
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Matrix4 Transform::localToWorldMatrix() const {
  // Read right to left: scale, then rotate, then translate. With scale 2 and position (5,0,0),
  // local point (1,0,0) lands at (7,0,0).
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  return parent_ ? Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1.0f))
                 : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const {
  // Multiplies per axis and ignores rotation, so it is only approximate under a rotated parent
  // with uneven scale.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  // Removes the parent's turn: with the parent at yaw 90, a world yaw of 120 is stored as 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion delta = Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // parenting to itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // World values derive from parent_, so they must be read before the link changes.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
    SetLocalScale(worldScale / parentScale);
  }
  // Without worldPositionStays no setter has run, yet the world pose may differ, so caches must
  // still see a new version.
  Touch();
  gameObject().OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name == head) {
      if (slash == std::string_view::npos) return child;
      // A miss below one child moves on to the next, so "A/B" is found even if only the second
      // child named A has a B.
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
