/*
 * Declares the object that owns a list of components and keeps a direct pointer to the transform
 * among them. AddComponent stores a component and, for behaviours, goes on to registration and the
 * first callbacks. Lookups test with dynamic_cast, so asking for a base class also finds derived
 * types; downward searches share VisitHierarchy, upward ones follow the transform's parents. The
 * Component templates at the end sit here because they need the complete GameObject type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;

// Owns its components but not its children: scenes own the objects, and transforms hold the tree.
class GameObject : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // Made in the active scene, or in the parent's scene under `parent`.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // First active object of that name in any loaded scene.
  static GameObject* Find(std::string_view name);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  // The object's own switch; an inactive ancestor can still hide it.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Separate from IsDestroyed: while only this flag is set, Refs still resolve.
  bool pendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    // Attach sets the component's gameObject_, so callbacks can reach the object, but the
    // constructor of T cannot.
    Attach(std::move(owned));
    // In an awake scene and on an active object, Awake and OnEnable run inside this call, so they
    // do not see fields the caller sets afterwards.
    if constexpr (std::is_base_of_v<Behaviour, T>) OnBehaviourAdded(component);
    return component;
  }

  template <class T>
  T* GetComponent() const {
    // Attachment order decides between several matches.
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    // The search starts at this object and ignores whether objects are active.
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    // Returning false on the first hit ends the walk at every level. The object itself is visited
    // before its children.
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      for (T* c : go.GetComponents<T>()) found.push_back(c);
      return true;
    });
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Engine internals.
  void OnParentChanged(bool wasActiveInHierarchy);
  void MarkPendingDestroy() { pendingDestroy_ = true; }
  // Changes only the back pointer; Scene::MoveTo transfers the ownership along with it.
  void SetScene(Scene& scene) { scene_ = &scene; }
  void PropagateActivation(bool nowActive);
  void RunDestroyCallbacks();
  void MarkDestroyedTree();
  void DetachComponent(Component& c);
  void DetachFromParent() { transform_->DetachFromParent(); }
  // The object and its descendants, parents first.
  std::vector<GameObject*> Subtree();

 private:
  template <class F>
  void VisitHierarchy(bool includeInactive, F&& visit) const {
    // Ancestors are checked once here. Further down, each child's own activeSelf_ is enough,
    // because the walk reaches it only through active parents.
    if (!includeInactive && !activeInHierarchy()) return;
    VisitFrom(*this, includeInactive, visit);
  }
  template <class F>
  static bool VisitFrom(const GameObject& go, bool includeInactive, F& visit) {
    // Depth first, parent before children; false means stop and is passed up through the
    // recursion.
    if (!visit(go)) return false;
    for (Transform* child : go.transform_->children()) {
      const GameObject& c = child->gameObject();
      if (!includeInactive && !c.activeSelf_) continue;
      if (!VisitFrom(c, includeInactive, visit)) return false;
    }
    return true;
  }

  void Attach(std::unique_ptr<Component> component);
  void OnBehaviourAdded(Behaviour& behaviour);

  Scene* scene_;
  Transform* transform_ = nullptr;
  // In attachment order, with the transform at index 0.
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
};

template <class T>
T* Component::GetComponent() const {
  // Needs gameObject_, so it works only once the component is attached.
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Deferred to the end of the frame; the caller goes on with the object intact.
void Destroy(GameObject& go);
// A transform is refused with a logged warning.
void Destroy(Component& component);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject& go);

}  // namespace engine
