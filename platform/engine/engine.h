#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/scene.h"

namespace engine {

// A part of the engine that joins the frame at fixed points (physics, tweens).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnFixedStep(float) {}         // before FixedUpdate: simulation
  virtual void OnAfterFixedUpdate(float) {}  // after FixedUpdate: contact events
  virtual void OnFramePhase(float) {}        // after routines: tweens
};

// Owns the scenes and runs the frame. One engine runs at a time; tests make
// a fresh one per case and step it with a fixed frame time.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // One frame of `realDeltaSeconds` of real time.
  void Step(float realDeltaSeconds);
  // Replaces the active scene at once (outside a frame): for start-up and fixtures.
  void LoadSceneNow(int buildIndex);
  void BuildSceneNow(std::string name, const SceneBuilder& builder, int buildIndex = -1);

  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  // The engine's own results from other threads; always drained.
  void Post(std::function<void()> action) { engineQueue_.Enqueue(std::move(action)); }
  void SendApplicationPause(bool paused);
  // Unloads every scene with the destruction callbacks, as quitting does.
  // Destroying the engine without it frees everything silently.
  void Shutdown();

  template <class M>
  M& Module() {
    auto it = modules_.find(typeid(M));
    if (it != modules_.end()) return static_cast<M&>(*it->second);
    auto owned = std::make_unique<M>();
    M& module = *owned;
    moduleOrder_.push_back(owned.get());
    modules_.emplace(typeid(M), std::move(owned));
    return module;
  }
  template <class M>
  M* FindModule() {
    auto it = modules_.find(typeid(M));
    return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
  }

  // Runs a callback; what escapes it is logged and the frame goes on.
  template <class F>
  static void Guard(std::string_view what, F&& f) {
    try {
      f();
    } catch (...) {
      LogEscaped(what);
    }
  }

  // Internals used by game objects, behaviours and routines.
  void RegisterBehaviour(Behaviour& b);
  void UnregisterBehaviour(Behaviour& b);
  void ScheduleDestroy(GameObject& go);
  void ScheduleDestroy(Component& c);
  void RequestSceneLoad(int buildIndex) { pendingScene_ = buildIndex; }
  std::shared_ptr<RoutineState> AddRoutine(Behaviour& owner, Routine::Handle h);
  static void ResumeRoutine(RoutineState& state);
  static void CancelRoutine(RoutineState& state);
  void AddInvoke(Behaviour& owner, const InvokeKey& key, std::function<void()> call, float seconds);
  void CancelInvokes(const Behaviour& owner, const InvokeKey* key);
  bool HasInvoke(const Behaviour& owner, const InvokeKey& key) const;

 private:
  struct PendingInvoke {
    Behaviour* owner;
    std::shared_ptr<Object*> cell;
    InvokeKey key;
    std::function<void()> call;
    double due;
    long long order;
  };

  static void LogEscaped(std::string_view what);
  // By index: a callback may create a module, which grows the list.
  template <class F>
  void ForEachModule(std::string_view what, F&& call) {
    const size_t count = moduleOrder_.size();
    for (size_t i = 0; i < count; ++i) Guard(what, [&] { call(*moduleOrder_[i]); });
  }
  void RunFixedSteps(float dt);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunInvokes();
  void RunRoutines();
  void ProcessDestroys();
  void UnloadActiveScene();
  void AwakeScene(Scene& scene);
  void DestroyObjectNow(GameObject& go, bool callbacks = true);
  void DestroyComponentNow(Component& c);
  void CompactBehaviours();

  Engine* previous_ = nullptr;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  std::vector<Behaviour*> behaviours_;
  bool behavioursDirty_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<PendingInvoke> invokes_;
  long long invokeOrder_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int pendingScene_ = -1;
  double fixedAccumulator_ = 0.0;
  MainThreadDispatcher dispatcher_{true};
  MainThreadDispatcher engineQueue_{true};
  std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
  std::vector<EngineModule*> moduleOrder_;
};

}  // namespace engine
