/*
 * Runs the life cycle of game objects: creation, lookup by name, activation, reparenting and
 * destruction. Enable and disable callbacks follow activeInHierarchy, so SetActive and
 * OnParentChanged compare it before and after a change and hand a difference to
 * PropagateActivation. Destroy only queues the request on the engine; RunDestroyCallbacks and
 * MarkDestroyedTree do the parts that scripts and Refs notice.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace engine {

GameObject::GameObject(std::string n, Scene& scene) : name(std::move(n)), scene_(&scene) {
  // Attached first, so the transform stays at index 0 and is the last component the destructor
  // pops.
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  Attach(std::move(t));
}

GameObject::~GameObject() {
  // Components go before the object; behaviours leave the engine's lists.
  while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
  GameObject& go = scene.CreateGameObject(std::move(name));
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

GameObject* GameObject::Find(std::string_view name) {
  Engine& e = Engine::Current();
  // The active scene is searched first, so it wins when both scenes hold the name.
  for (Scene* scene : {&e.activeScene(), &e.persistentScene()}) {
    for (const auto& go : scene->objects()) {
      if (go->name == name && go->activeInHierarchy() && !go->IsDestroyed()) return go.get();
    }
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  // One inactive ancestor is enough: an active child under a hidden parent gives false.
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  components_.push_back(std::move(component));
}

void GameObject::OnBehaviourAdded(Behaviour& behaviour) {
  // Registered even if the scene is not awake or the object is hidden; Awake then has to wait, and
  // PropagateActivation can run it on activation.
  Engine::Current().RegisterBehaviour(behaviour);
  if (!scene_->awake() || !activeInHierarchy()) return;
  behaviour.RunAwake();
  // Awake may have disabled, hidden or destroyed the behaviour, so all three are checked again.
  if (behaviour.enabled() && activeInHierarchy() && !behaviour.IsDestroyed()) {
    behaviour.RunEnable();
  }
}

void GameObject::DetachComponent(Component& c) {
  if (&c == transform_) return;
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& owned) { return owned.get() == &c; });
  if (it != components_.end()) components_.erase(it);
}

std::vector<GameObject*> GameObject::Subtree() {
  // The list is both queue and result, giving breadth-first order: A with children B and C, and D
  // under B, gives A, B, C, D. The loop uses an index because push_back may reallocate.
  std::vector<GameObject*> out{this};
  for (size_t i = 0; i < out.size(); ++i) {
    for (Transform* child : out[i]->transform_->children()) out.push_back(&child->gameObject());
  }
  return out;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool was = activeInHierarchy();
  activeSelf_ = value;
  // Under an inactive ancestor the effective state does not change, so no callbacks run.
  if (activeInHierarchy() != was) PropagateActivation(!was);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  Scene& parentScene =
      transform_->parent() ? transform_->parent()->gameObject().scene() : *scene_;
  if (&parentScene != scene_) scene_->MoveTo(*this, parentScene);
  // The caller must read the old state before it changes the link; it cannot be worked out here.
  if (activeInHierarchy() != wasActiveInHierarchy) PropagateActivation(!wasActiveInHierarchy);
}

namespace {

// Objects of the subtree whose activity follows `root` (hidden children keep theirs).
void CollectFollowing(GameObject& root, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&root);
  for (Transform* child : root.transform().children()) {
    // A child switched off itself is inactive before and after the change, so its whole subtree is
    // skipped.
    if (child->gameObject().activeSelf()) CollectFollowing(child->gameObject(), out);
  }
}

}  // namespace

void GameObject::PropagateActivation(bool nowActive) {
  if (!scene_->awake() || IsDestroyed()) return;
  // Refs are collected before any callback runs, because callbacks may destroy objects or
  // rearrange the tree.
  std::vector<Ref<GameObject>> objects;
  CollectFollowing(*this, objects);
  for (auto& ref : objects) {
    GameObject* go = ref.get();
    if (!go) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : go->GetComponents<Behaviour>()) behaviours.emplace_back(b);
    for (auto& b : behaviours) {
      // An earlier callback may have destroyed this behaviour or switched the object back.
      if (!b || go->activeInHierarchy() != nowActive) continue;
      if (nowActive) {
        if (!b->awoken_) b->RunAwake();
        // Awake may have destroyed, disabled or hidden the behaviour; onEnableCalled_ prevents a
        // second OnEnable.
        if (b && b->enabled() && !b->onEnableCalled_ && go->activeInHierarchy()) b->RunEnable();
      } else {
        if (b->onEnableCalled_) b->RunDisable();
        b->StopAllRoutines();  // routines end when their object is hidden
      }
    }
  }
}

void GameObject::RunDestroyCallbacks() {
  std::vector<Behaviour*> behaviours;
  for (GameObject* go : Subtree()) {
    for (Behaviour* b : go->GetComponents<Behaviour>()) behaviours.push_back(b);
  }
  // The whole subtree is disabled before the first OnDestroy runs.
  for (Behaviour* b : behaviours) {
    if (b->onEnableCalled_) b->RunDisable();
  }
  for (Behaviour* b : behaviours) {
    // A behaviour that never had Awake gets no OnDestroy. Guard lets the rest go on after an
    // exception.
    if (b->awoken_) Engine::Guard("OnDestroy", [&] { b->OnDestroy(); });
    b->StopAllRoutines();
  }
}

void GameObject::MarkDestroyedTree() {
  // Routines and invokes are stopped across the subtree first, while its objects are not yet
  // marked.
  for (GameObject* go : Subtree()) {
    for (auto& c : go->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        b->StopAllRoutines();
        b->CancelInvoke();
      }
    }
  }
  for (GameObject* go : Subtree()) {
    for (auto& c : go->components_) c->MarkDestroyedForEngine();
    // Refs to the object read as empty from here, though its memory stays until its owner frees
    // it.
    go->MarkDestroyed();
  }
}

void Destroy(GameObject& go) {
  if (Engine* e = Engine::TryCurrent()) e->ScheduleDestroy(go);
}

void Destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Warning("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  if (Engine* e = Engine::TryCurrent()) e->ScheduleDestroy(component);
}

void DontDestroyOnLoad(GameObject& go) {
  // The whole tree moves: a call on a child takes its ancestors and siblings along.
  GameObject& root = go.transform().root().gameObject();
  Engine& e = Engine::Current();
  if (&root.scene() != &e.persistentScene()) root.scene().MoveTo(root, e.persistentScene());
}

}  // namespace engine
