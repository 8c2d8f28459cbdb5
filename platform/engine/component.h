#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a game object. Lookups forward to the object and are
// defined in game_object.h.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // Engine internal: every Ref to it reads as empty from now on.
  void MarkDestroyedForEngine() { MarkDestroyed(); }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
