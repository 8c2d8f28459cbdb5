/*
 * Holds each scene's objects in a flat list and keeps the registry of loadable scenes. Parent
 * links live in the transforms, so freeing or moving an object first gathers its subtree and then
 * takes those entries out of the list. LoadScene only leaves a request with the engine, so the
 * active scene is still in place when it returns.
 */
#include "platform/engine/scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

Scene::~Scene() {
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateGameObject(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
  // The reference survives growth of the list, which moves only the owning pointers.
  return *objects_.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_) {
    if (!go->transform().parent()) roots.push_back(go.get());
  }
  return roots;
}

namespace {
std::vector<std::unique_ptr<GameObject>> Extract(std::vector<std::unique_ptr<GameObject>>& from,
                                                 GameObject& go) {
  std::vector<GameObject*> subtree = go.Subtree();
  std::vector<std::unique_ptr<GameObject>> taken;
  for (auto& owned : from) {
    if (std::find(subtree.begin(), subtree.end(), owned.get()) != subtree.end()) {
      taken.push_back(std::move(owned));
    }
  }
  // Moving out left null entries; erasing them inside the loop would invalidate its iterators.
  std::erase(from, nullptr);
  return taken;
}
}  // namespace

void Scene::Release(GameObject& go) {
  // The returned list is a temporary, so the subtree is freed right here.
  Extract(objects_, go);
}

void Scene::MoveTo(GameObject& go, Scene& other) {
  for (auto& owned : Extract(objects_, go)) {
    owned->SetScene(other);
    other.objects_.push_back(std::move(owned));
  }
}

namespace {
std::map<int, SceneManager::Entry>& Registry() {
  static std::map<int, SceneManager::Entry> registry;
  return registry;
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its entry.
  Registry()[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) > 0; }

const SceneManager::Entry* SceneManager::Find(int buildIndex) {
  auto it = Registry().find(buildIndex);
  return it == Registry().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  // The engine holds one pending index, so a later request replaces an earlier one still waiting.
  Engine::Current().RequestSceneLoad(buildIndex);
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() {
  // The highest index plus one, not the number of entries: indices 0 and 5 give 6.
  return Registry().empty() ? 0 : Registry().rbegin()->first + 1;
}

}  // namespace engine
