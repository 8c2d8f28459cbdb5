/*
 * Manages ownership of coroutine frames and records, at each co_await, what the routine waits for.
 */
#include "platform/engine/routine.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // A coroutine handle frees nothing by itself, so the old frame must be destroyed before it is
    // overwritten.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // Empty after a move or Release, so a frame handed over is not destroyed twice.
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->cancelled;
}

namespace {
void Suspend(RoutineState& state, WaitKind kind) {
  state.wait = kind;
  state.suspendedFrame = Time::frameCount;
}
}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) {
  // The promise's state must be set before the coroutine first runs.
  RoutineState& state = *h.promise().state;
  Suspend(state, kind);
  switch (kind) {
    // An absolute time: waiting 2 seconds at time 10 gives 12.
    case WaitKind::GameSeconds: state.wakeAt = Time::time + amount; break;
    case WaitKind::RealSeconds: state.wakeAt = Time::realtimeSinceStartup + amount; break;
    case WaitKind::Until: state.predicate = std::move(predicate); break;
    default: break;
  }
}

void Routine::await_suspend(Handle waiter) {
  RoutineState& state = *waiter.promise().state;
  // Recorded before StartRoutine, which runs the child up to its first wait.
  Suspend(state, WaitKind::Routine);
  Behaviour* owner = state.owner;
  RoutineHandle child = owner->StartRoutine(std::move(*this));
  state.child = child.state();
}

}  // namespace engine
