#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // True once the scene's objects have had Awake; objects made before that
  // wait for the load to finish.
  bool awake() const { return awake_; }

  GameObject& CreateGameObject(std::string name);
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Engine internals.
  void SetAwake() { awake_ = true; }
  // Frees the object and its children.
  void Release(GameObject& go);
  // Moves the object and its children into `other`.
  void MoveTo(GameObject& go, Scene& other);

 private:
  std::string name_;
  int buildIndex_;
  bool awake_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are registered by build index and loaded at the end of the frame.
class SceneManager {
 public:
  static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  static bool HasScene(int buildIndex);
  static void LoadScene(int buildIndex);
  static Scene& GetActiveScene();
  static int sceneCountInBuildSettings();

  // Engine internals.
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  static const Entry* Find(int buildIndex);
};

}  // namespace engine
