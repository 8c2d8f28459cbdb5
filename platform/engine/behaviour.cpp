/*
 * Decides when a component's enable and disable callbacks run, and hands its routines and delayed
 * calls to the engine, which runs them frame by frame. The behaviour keeps its own list of routine
 * states so that it can stop them all, at the latest when it is destroyed.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

Behaviour::~Behaviour() {
  StopAllRoutines();
  if (Engine* e = Engine::TryCurrent()) {
    e->CancelInvokes(*this, nullptr);
    e->UnregisterBehaviour(*this);
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on a hidden object only the flag changes; the engine reads it when it later
  // wakes the scene.
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  if (value && !onEnableCalled_) {
    RunEnable();
  } else if (!value && onEnableCalled_) {
    RunDisable();
  }
}

void Behaviour::RunAwake() {
  awoken_ = true;
  Engine::Guard("Awake", [&] { Awake(); });
}

void Behaviour::RunEnable() {
  // Set before the callback, so that a SetEnabled(false) made inside OnEnable sees it and runs
  // OnDisable.
  onEnableCalled_ = true;
  Engine::Guard("OnEnable", [&] { OnEnable(); });
}

void Behaviour::RunDisable() {
  onEnableCalled_ = false;
  Engine::Guard("OnDisable", [&] { OnDisable(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (IsDestroyed() || !gameObject().activeInHierarchy()) {
    Log::Warning("a routine cannot start on the hidden object '" + gameObject().name + "'");
    h.destroy();
    return {};
  }
  auto state = Engine::Current().AddRoutine(*this, h);
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
  routines_.push_back(state);
  Engine::ResumeRoutine(*state);
  return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (auto state = handle.state().lock()) {
    // A handle to another behaviour's routine is ignored.
    if (state->owner == this && !state->finished) Engine::CancelRoutine(*state);
  }
}

void Behaviour::StopAllRoutines() {
  // The list is moved out first because destroying a routine runs the destructors of its locals,
  // and these may call back into this behaviour.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& s : routines) {
    if (!s->finished) Engine::CancelRoutine(*s);
  }
}

void Behaviour::ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float seconds) {
  if (IsDestroyed()) return;
  Engine::Current().AddInvoke(*this, key, std::move(call), seconds);
}

void Behaviour::CancelInvokeKey(const InvokeKey& key, bool matchKey) {
  if (Engine* e = Engine::TryCurrent()) e->CancelInvokes(*this, matchKey ? &key : nullptr);
}

bool Behaviour::IsInvokingKey(const InvokeKey& key) const {
  Engine* e = Engine::TryCurrent();
  return e && e->HasInvoke(*this, key);
}

}  // namespace engine
