/*
 * Runs the frame loop: each step advances the clocks, then goes through fixed steps, starts,
 * updates, delayed calls, routines, modules and late updates, and leaves queued destruction and
 * scene changes to the end. Callbacks may add or remove behaviours, calls and routines while a
 * loop is running, so the loops work on counts taken beforehand, on slots set to null or on lists
 * moved out first. Behaviours are held by plain pointer and clear their slot when they unregister,
 * while game objects belong to their scene.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Float frame times do not sum exactly; a wait of 1 s in 0.02 s frames ends on frame 50.
constexpr double kTimeSlack = 1e-5;
}  // namespace

Engine::Engine() {
  // A second engine runs in place of the first until it is destroyed.
  previous_ = current;
  current = this;
  Time::Reset();
  Random::InitState(12345u);
  Input::Reset();
  persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistentScene_->SetAwake();
  activeScene_ = std::make_unique<Scene>("Untitled", -1);
  activeScene_->SetAwake();
}

Engine::~Engine() {
  // Silent teardown: callbacks would reach objects their owners already freed.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (GameObject* root : scene->GetRootGameObjects()) DestroyObjectNow(*root, false);
  }
  // A routine already cancelled by its owner's destructor has a null handle, so a second cancel
  // does nothing.
  for (auto& r : routines_) CancelRoutine(*r);
  routines_.clear();
  invokes_.clear();
  moduleOrder_.clear();
  modules_.clear();
  activeScene_.reset();
  persistentScene_.reset();
  // Gives way to the engine that was running before, unless another one has become current in the
  // meantime.
  if (current == this) current = previous_;
}

// Unlike the destructor, this runs the destruction callbacks, while the engine is still whole. The
// last call deals with whatever those callbacks scheduled.
void Engine::Shutdown() {
  UnloadActiveScene();
  for (GameObject* root : persistentScene_->GetRootGameObjects()) DestroyObjectNow(*root);
  ProcessDestroys();
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine* Engine::TryCurrent() {
  return current;
}

// Must be called from inside a catch block: the bare throw raises the exception being handled
// again to sort it by type, and with none in flight it would end the program.
void Engine::LogEscaped(std::string_view what) {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed with an unknown error");
  }
}

void Engine::Step(float realDeltaSeconds) {
  const float real = std::max(0.0f, realDeltaSeconds);
  Time::unscaledDeltaTime = real;
  Time::unscaledTime += real;
  Time::realtimeSinceStartup += real;
  WallClock::Advance(real);
  // The cap applies before the scale: with a maximum of 0.1 and a time scale of 2, a frame of 0.5
  // s moves game time by 0.2 s, while the real clocks move by the full 0.5 s.
  const float dt = std::min(real, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
  Time::deltaTime = dt;
  Time::time += dt;
  ++Time::frameCount;

  Input::Latch();
  RunFixedSteps(dt);
  RunStarts();
  RunUpdates();
  RunInvokes();
  RunRoutines();
  ForEachModule("frame module", [&](EngineModule& m) { m.OnFramePhase(dt); });
  RunLateUpdates();
  dispatcher_.Drain();
  engineQueue_.Drain();
  ProcessDestroys();
  if (pendingScene_ >= 0) {
    // Scenes change only here, after the frame's callbacks are done. The index is cleared first,
    // so that a load requested while the new scene wakes stays pending for the next frame.
    const int index = pendingScene_;
    pendingScene_ = -1;
    LoadSceneNow(index);
  }
  CompactBehaviours();
}

void Engine::RunFixedSteps(float dt) {
  // The remainder carries over: with a step of 0.02, a first frame of 0.03 runs one step and a
  // second one runs two.
  fixedAccumulator_ += dt;
  const double step = Time::fixedDeltaTime;
  // Rounding slack, so 0.02 s frames give exactly one step each.
  while (fixedAccumulator_ + 1e-6 >= step) {
    fixedAccumulator_ -= step;
    ForEachModule("physics step", [&](EngineModule& m) { m.OnFixedStep(step); });
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = behaviours_[i];
      if (!b || !b->started_ || b->skipFixedUpdate_ || !b->isActiveAndEnabled()) continue;
      Guard("FixedUpdate", [&] { b->FixedUpdate(); });
    }
    ForEachModule("contact events", [&](EngineModule& m) { m.OnAfterFixedUpdate(step); });
  }
  // The slack can let a step run a hair early and leave a tiny negative remainder, which is
  // dropped here.
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::RunStarts() {
  // Start may add behaviours, which can move the vector's storage, so the loop goes by index up to
  // a count taken now. Newcomers wait for the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
    if (b->gameObject().pendingDestroy()) continue;
    // Set before the call, so that a Start that throws is not tried again in each frame.
    b->started_ = true;
    Guard("Start", [&] { b->Start(); });
  }
}

void Engine::RunUpdates() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || b->skipUpdate_ || !b->isActiveAndEnabled()) continue;
    Guard("Update", [&] { b->Update(); });
  }
}

void Engine::RunLateUpdates() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || b->skipLateUpdate_ || !b->isActiveAndEnabled()) continue;
    Guard("LateUpdate", [&] { b->LateUpdate(); });
  }
}

void Engine::RegisterBehaviour(Behaviour& b) {
  if (b.registered_) return;
  b.registered_ = true;
  behaviours_.push_back(&b);
}

void Engine::UnregisterBehaviour(Behaviour& b) {
  if (!b.registered_) return;
  auto it = std::find(behaviours_.begin(), behaviours_.end(), &b);
  // The slot is set to null and not erased, because this can happen inside a loop over behaviours_
  // and erasing would shift the entries under its index.
  if (it != behaviours_.end()) *it = nullptr;
  b.registered_ = false;
  behavioursDirty_ = true;
}

void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                    behaviours_.end());
  behavioursDirty_ = false;
}

void Engine::SendApplicationPause(bool paused) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    // Only Awake is required, so disabled and hidden behaviours are told as well.
    if (!b || !b->awoken_) continue;
    Guard("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

// ---- delayed calls ----

void Engine::AddInvoke(Behaviour& owner, const InvokeKey& key, std::function<void()> call,
                       float seconds) {
  // Due times are in game time, so a time scale of zero holds these calls back. The cell is kept
  // beside the pointer to tell whether the owner still exists without touching it.
  invokes_.push_back({&owner, owner.Cell(), key, std::move(call),
                      Time::time + std::max(0.0f, seconds), invokeOrder_++});
}

void Engine::CancelInvokes(const Behaviour& owner, const InvokeKey* key) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) {
    return p.owner == &owner && (!key || p.key == *key);
  });
}

bool Engine::HasInvoke(const Behaviour& owner, const InvokeKey& key) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return p.owner == &owner && p.key == key && *p.cell;
  });
}

void Engine::RunInvokes() {
  std::erase_if(invokes_, [](const PendingInvoke& p) { return !*p.cell; });
  // Due calls are moved out before any runs, since a call may change invokes_. One that schedules
  // itself again with 0 s therefore runs in the next frame and does not loop here.
  std::vector<PendingInvoke> due;
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (it->due <= Time::time + kTimeSlack) {
      due.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  // Calls due at 1.0 and 0.5 that fall into the same frame run with 0.5 first; equal times keep
  // the order in which they were added.
  std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& p : due) {
    // Checked again because an earlier call of this batch may have destroyed the owner.
    if (*p.cell) Guard("delayed call", p.call);
  }
}

// ---- routines ----

std::shared_ptr<RoutineState> Engine::AddRoutine(Behaviour& owner, Routine::Handle h) {
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->owner = &owner;
  h.promise().state = state.get();
  routines_.push_back(state);
  return state;
}

void Engine::ResumeRoutine(RoutineState& state) {
  // While this is set, a routine that stops itself is only marked as cancelled; its frame is
  // destroyed below, once the body has suspended.
  state.running = true;
  state.wait = WaitKind::None;
  state.predicate = nullptr;  // frees what the finished wait captured
  state.handle.resume();
  state.running = false;
  auto& promise = state.handle.promise();
  if (promise.error) {
    std::exception_ptr error = promise.error;
    promise.error = nullptr;
    Guard("routine", [&] { std::rethrow_exception(error); });
  }
  if (state.handle.done()) state.finished = true;
  // Finished routines go through here too, since this is what frees the coroutine frame.
  if (state.finished || state.cancelled) CancelRoutine(state);
}

void Engine::CancelRoutine(RoutineState& state) {
  state.cancelled = true;
  if (state.running || !state.handle) return;  // destroyed once it suspends
  Routine::Handle h = state.handle;
  // Cleared before the destroy, so that a cancel made by a destructor of the routine's locals
  // finds no handle and returns.
  state.handle = nullptr;
  state.finished = true;
  h.destroy();
}

void Engine::RunRoutines() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy keeps the state alive and reachable while the resumed body starts other routines
    // and so may move the vector.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->finished || s->cancelled || s->running) continue;
    // A routine suspended during this frame waits for a later one, so a wait for the next frame
    // cannot end in the same frame.
    if (s->suspendedFrame >= Time::frameCount) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::None:
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::GameSeconds:
        ready = Time::time + kTimeSlack >= s->wakeAt;
        break;
      case WaitKind::RealSeconds:
        ready = Time::realtimeSinceStartup + kTimeSlack >= s->wakeAt;
        break;
      case WaitKind::Until:
        Guard("routine condition", [&] { ready = s->predicate(); });
        break;
      case WaitKind::Routine: {
        auto child = s->child.lock();
        // A cancelled child is marked as finished once its frame is destroyed, and one whose state
        // is gone counts as done, so the parent is not left waiting.
        ready = !child || child->finished;
        break;
      }
    }
    if (ready) ResumeRoutine(*s);
  }
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

// ---- destruction and scenes ----

void Engine::ScheduleDestroy(GameObject& go) {
  if (go.pendingDestroy()) return;
  go.MarkPendingDestroy();
  destroyObjects_.emplace_back(&go);
}

void Engine::ScheduleDestroy(Component& c) {
  destroyComponents_.emplace_back(&c);
}

void Engine::ProcessDestroys() {
  // Destruction callbacks may destroy more; go on until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Moved out because the callbacks below may append to the same list; their additions are taken
    // in the next round.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& c : components) {
      if (Component* p = c.get()) DestroyComponentNow(*p);
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& o : objects) {
      if (GameObject* p = o.get()) DestroyObjectNow(*p);
    }
  }
}

void Engine::DestroyObjectNow(GameObject& go, bool callbacks) {
  // The callbacks run while the tree is still whole. Marking then empties the references to it,
  // and only after that is the memory released, so go must not be used afterwards.
  if (callbacks) go.RunDestroyCallbacks();
  go.MarkDestroyedTree();
  go.DetachFromParent();
  go.scene().Release(go);  // frees it with its children
}

void Engine::DestroyComponentNow(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    // OnDisable comes before OnDestroy, and each runs only if its counterpart did: a behaviour
    // that never woke gets neither.
    if (b->onEnableCalled_) b->RunDisable();
    if (b->awoken_) Guard("OnDestroy", [&] { b->OnDestroy(); });
    b->StopAllRoutines();
  }
  c.gameObject().DetachComponent(c);
}

void Engine::UnloadActiveScene() {
  for (GameObject* root : activeScene_->GetRootGameObjects()) {
    if (!root->IsDestroyed()) DestroyObjectNow(*root);
  }
}

void Engine::LoadSceneNow(int buildIndex) {
  // Looked up before anything is unloaded, so an unknown index leaves the active scene as it is.
  const SceneManager::Entry* entry = SceneManager::Find(buildIndex);
  if (!entry) {
    Log::Error("no scene is registered at build index " + std::to_string(buildIndex));
    return;
  }
  BuildSceneNow(entry->name, entry->builder, buildIndex);
}

void Engine::BuildSceneNow(std::string name, const SceneBuilder& builder, int buildIndex) {
  UnloadActiveScene();
  ProcessDestroys();
  activeScene_ = std::make_unique<Scene>(std::move(name), buildIndex);
  Guard("scene builder", [&] { builder(*activeScene_); });
  // Waking comes after the builder has returned, so that Awake callbacks find the other objects of
  // the scene in place.
  AwakeScene(*activeScene_);
  ProcessDestroys();
  Log::Info("scene loaded: " + activeScene_->name());
}

void Engine::AwakeScene(Scene& scene) {
  scene.SetAwake();
  // A snapshot of references, since an Awake callback may add objects to the scene or destroy some
  // of those listed.
  std::vector<Ref<GameObject>> objects;
  for (const auto& go : scene.objects()) objects.emplace_back(go.get());
  for (auto& ref : objects) {
    GameObject* go = ref.get();
    if (!go || !go->activeInHierarchy()) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : go->GetComponents<Behaviour>()) behaviours.emplace_back(b);
    for (auto& b : behaviours) {
      // The behaviour is tested first: if it was destroyed along with its object, go is no longer
      // touched.
      if (!b || !go->activeInHierarchy()) continue;
      if (!b->awoken_) b->RunAwake();
      // Awake may have disabled, hidden or destroyed this behaviour, or already had it enabled, so
      // everything is tested again. A disabled one gets Awake but not OnEnable.
      if (b && b->enabled_ && !b->onEnableCalled_ && go->activeInHierarchy()) b->RunEnable();
    }
  }
}

}  // namespace engine
