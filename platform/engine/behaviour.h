#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace engine {

class Collider;
struct Collision;

// Key of a delayed call: the bytes of the member pointer that names it.
struct InvokeKey {
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};
  friend bool operator==(const InvokeKey&, const InvokeKey&) = default;
};

template <class M>
InvokeKey MakeInvokeKey(M member) {
  static_assert(sizeof(M) <= sizeof(InvokeKey::bytes));
  InvokeKey key;
  std::memcpy(key.bytes.data(), &member, sizeof(M));
  return key;
}

// A component with engine callbacks. Override only the hooks you need.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { skipUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnApplicationPause(bool) {}

  // Runs the routine's body up to its first wait. On a hidden object it
  // does nothing but warn.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  void Invoke(void (T::*method)(), float seconds) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(MakeInvokeKey(method), [self, method] { (self->*method)(); }, seconds);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(MakeInvokeKey(method), true);
  }
  void CancelInvoke() { CancelInvokeKey({}, false); }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(MakeInvokeKey(method));
  }

 private:
  friend class Engine;
  friend class GameObject;
  void ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float seconds);
  void CancelInvokeKey(const InvokeKey& key, bool matchKey);
  bool IsInvokingKey(const InvokeKey& key) const;
  void RunAwake();
  void RunEnable();
  void RunDisable();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool registered_ = false;
  // Set by the default hooks, so that the engine stops calling them.
  bool skipUpdate_ = false;
  bool skipFixedUpdate_ = false;
  bool skipLateUpdate_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
