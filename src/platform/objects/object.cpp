#include "platform/objects/object.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace kvo {
namespace {

constexpr const char* kTag = "Object";

/// Every live allocation of an `Object`.
class ObjectPool {
 public:
  struct Allocation {
    std::size_t size;
    bool released = false;
  };

  static ObjectPool& shared() {
    static ObjectPool pool;
    return pool;
  }

  ~ObjectPool() {
    if (!allocations_.empty())
      engine::logError(kTag, "(anonymous namespace)::ObjectPool::~ObjectPool(): Memory leak detected!");
  }

  void add(const void* start, std::size_t size) { allocations_[addressOf(start)] = {size}; }
  void remove(const void* start) { allocations_.erase(addressOf(start)); }

  /// By range, because a virtual base does not lie at the allocated address.
  Allocation* containing(const void* pointer) {
    const auto after = allocations_.upper_bound(addressOf(pointer));
    if (after == allocations_.begin()) return nullptr;
    auto& [start, allocation] = *std::prev(after);
    return addressOf(pointer) - start < allocation.size ? &allocation : nullptr;
  }

 private:
  static std::uintptr_t addressOf(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

  std::map<std::uintptr_t, Allocation> allocations_;
};

}  // namespace

void* Object::operator new(std::size_t size) {
  void* memory = ::operator new(size);
  ObjectPool::shared().add(memory, size);
  return memory;
}

void Object::operator delete(void* pointer) {
  if (!pointer) return;
  const ObjectPool::Allocation* allocation = ObjectPool::shared().containing(pointer);
  // An object whose constructor throws is freed without a release.
  if (!(allocation && allocation->released) && std::uncaught_exceptions() == 0) {
    engine::log(engine::LogPriority::Fatal, kTag,
                "static void kvo::Object::operator delete(void*): "
                "kvo::Object (and subclasses) instances must be deallocated using the 'release' method");
    std::exit(1);
  }
  ObjectPool::shared().remove(pointer);
  ::operator delete(pointer);
}

Object::Object() {
  if (!ObjectPool::shared().containing(this)) {
    throw std::logic_error("kvo::Object (and subclasses) instances must be allocated using the 'new' operator");
  }
}

Object::~Object() = default;

std::uintptr_t Object::hashCode() const { return reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(this)); }

bool Object::equals(const Object* other) const {
  return dynamic_cast<const void*>(this) == dynamic_cast<const void*>(other);
}

std::string Object::toString() const {
  std::ostringstream text;
  text << "kvo::Object@" << std::hex << hashCode();
  return text.str();
}

Object* Object::retain() {
  ++retainCount_;
  return this;
}

const Object* Object::retain() const {
  ++retainCount_;
  return this;
}

void Object::release() const {
  if (retainCount_ == 0) throw std::logic_error("Dangling pointer detected!");
  if (--retainCount_ > 0) return;
  ObjectPool::shared().containing(this)->released = true;
  delete this;
}

Object* Object::autorelease() {
  AutoreleasePool::addObject(this);
  return this;
}

const Object* Object::autorelease() const {
  AutoreleasePool::addObject(this);
  return this;
}

AutoreleasePool::AutoreleasePool() : outer_(std::exchange(innermost_, this)) {}

// Releasing a dangling object throws, and ends the program here.
AutoreleasePool::~AutoreleasePool() {  // NOLINT(bugprone-exception-escape)
  drain();
  innermost_ = outer_;
}

void AutoreleasePool::addObject(const Object* object) {
  if (!innermost_)
    throw std::logic_error("An AutoreleasePool must be declared before using kvo::Object::autorelease()");
  innermost_->objects_.push_back(object);
}

void AutoreleasePool::drain() {
  while (!objects_.empty()) {
    const Object* object = objects_.back();
    objects_.pop_back();
    object->release();
  }
}

}  // namespace kvo
