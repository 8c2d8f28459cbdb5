#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

// A wait-and-resume routine written as a C++20 coroutine. It does nothing
// until handed to Behaviour::StartRoutine, which runs it up to its first wait.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Waiting on a routine starts it on the waiter's owner and resumes the
  // waiter once it has ended.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle waiter);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Routine };

// What a suspended routine waits for; owned by the engine's scheduler.
struct RoutineState {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0.0;
  long long suspendedFrame = 0;
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> child;
  bool running = false;
  bool finished = false;
  bool cancelled = false;
};

// A started routine, for StopRoutine; stopping an ended routine does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

struct WaitAwaiter {
  WaitKind kind;
  double amount = 0.0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Game seconds: stands still while the time scale is 0.
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}}; }
// Real seconds: runs on while the game is paused.
inline WaitAwaiter WaitSecondsRealtime(double seconds) {
  return {WaitKind::RealSeconds, seconds, {}};
}
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {WaitKind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
