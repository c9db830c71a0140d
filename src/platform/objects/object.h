#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvo {

/// A reference-counted base, independent of the engine's, that checks how it is used: it must be made with `new` and
/// ended with `release`. For one thread.
class Object {
 public:
  static void* operator new(std::size_t size);
  /// Ends the process unless the last `release` is the caller.
  static void operator delete(void* pointer);

  /// Throws std::logic_error for an object that was not made with `new`.
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = 0;

  virtual std::uintptr_t hashCode() const;
  virtual bool equals(const Object* other) const;
  virtual std::string toString() const;

  Object* retain();
  const Object* retain() const;
  /// Throws std::logic_error when the count is 0 already.
  void release() const;
  Object* autorelease();
  const Object* autorelease() const;
  int getRetainCount() const { return retainCount_; }

 private:
  mutable int retainCount_ = 1;
};

/// A scope whose end releases the objects autoreleased in it. Pools nest.
class AutoreleasePool {
 public:
  AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;
  ~AutoreleasePool();  // NOLINT(bugprone-exception-escape): see the definition

  /// Adds to the innermost pool; throws std::logic_error when there is none.
  static void addObject(const Object* object);
  /// Releases the last added first.
  void drain();

 private:
  static inline AutoreleasePool* innermost_ = nullptr;

  AutoreleasePool* outer_;
  std::vector<const Object*> objects_;
};

}  // namespace kvo
