#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. The count is atomic and 1 at birth.
class Object {
 public:
  Object() = default;
  /// A copy is a new object, with a count of its own.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  /// Hands one reference to the pool that the main thread drains at the end of the frame. For any thread.
  void autorelease() const;
  /// Keeps the object alive until the end of the frame, whoever lets go of it meanwhile.
  void keepForFrame() const {
    retain();
    autorelease();
  }
  int retainCount() const { return count_.load(std::memory_order_relaxed); }

  /// Called once a frame after `Scheduler::scheduleUpdate`.
  virtual void update(float dt) {}

 private:
  friend class Scheduler;

  mutable std::atomic<int> count_{1};
  int scheduledEntries_ = 0;
};

/// Releases what was autoreleased, also by the destructors that this runs. For the main thread.
void drainPool();

/// Owns one reference, and reads like a plain pointer.
template <class T>
class Retained {
 public:
  Retained() = default;
  Retained(std::nullptr_t) {}
  Retained(T* pointer) : pointer_(pointer), object_(pointer) {
    if (object_) object_->retain();
  }
  Retained(const Retained& other) : pointer_(other.pointer_), object_(other.object_) {
    if (object_) object_->retain();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Retained(const Retained<U>& other) : Retained(other.get()) {}
  Retained(Retained&& other) noexcept { swap(other); }
  ~Retained() {
    if (object_) object_->release();
  }

  /// Retains the new value before it releases the old one: they are often the same.
  Retained& operator=(Retained other) noexcept {
    swap(other);
    return *this;
  }

  /// Takes over the reference that `pointer` was born with.
  static Retained adopt(T* pointer) {
    Retained result;
    result.pointer_ = pointer;
    result.object_ = pointer;
    return result;
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  T& operator*() const { return *pointer_; }
  operator T*() const { return pointer_; }
  void reset() { *this = nullptr; }

 private:
  void swap(Retained& other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(object_, other.object_);
  }

  T* pointer_ = nullptr;
  // Kept beside the typed pointer so that a header can hold a Retained of a type that it only declares.
  const Object* object_ = nullptr;
};

/// A new object that belongs to the caller alone.
template <class T, class... Args>
Retained<T> makeRetained(Args&&... args) {
  return Retained<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new autoreleased object: it dies at the end of the frame unless somebody retains it.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

/// A new autoreleased object after `init(args...)`, or null when that fails.
template <class T, class... Args>
T* makeWithInit(Args&&... args) {
  T* object = make<T>();
  return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
