#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when code reaches through a reference whose target is gone; the
// engine catches it at the callback boundary and logs it.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything that can be referenced and destroyed: game objects and
// components. The shared cell lets every Ref see the destruction at once.
class Object {
 public:
  Object() : cell_(std::make_shared<Object*>(this)) {}
  virtual ~Object() { *cell_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Object*>& Cell() const { return cell_; }
  bool IsDestroyed() const { return *cell_ == nullptr; }

 protected:
  // Marks the object as gone for every Ref; memory is released later.
  void MarkDestroyed() { *cell_ = nullptr; }

 private:
  std::shared_ptr<Object*> cell_;
};

// A checked handle: reads as empty once its target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : cell_(target ? target->Cell() : nullptr), target_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return cell_ && *cell_ ? target_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    cell_.reset();
    target_ = nullptr;
  }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T& Checked() const {
    T* p = get();
    if (!p) throw MissingReferenceError("reference to a missing or destroyed object");
    return *p;
  }

  std::shared_ptr<Object*> cell_;
  T* target_ = nullptr;
};

}  // namespace engine
