#pragma once

#include <vector>

#include "engine/base/object.h"

namespace engine {

/// An ordered list of objects of any types, each retained. Null is never stored.
class Array : public Object {
 public:
  static constexpr int kNotFound = -1;

  static Array* create() { return make<Array>(); }

  int count() const { return static_cast<int>(objects_.size()); }
  bool empty() const { return objects_.empty(); }

  /// Null when the index is out of range or the object is no `T`.
  template <class T = Object>
  T* at(int index) const {
    return index >= 0 && index < count() ? dynamic_cast<T*>(objects_[index].get()) : nullptr;
  }
  template <class T = Object>
  T* last() const {
    return at<T>(count() - 1);
  }
  /// The objects that are a `T`, as they are now: `for (auto* hero : array->all<HeroState>())`.
  template <class T = Object>
  std::vector<T*> all() const {
    std::vector<T*> result;
    result.reserve(objects_.size());
    for (Object* object : objects_) {
      if (T* typed = dynamic_cast<T*>(object)) result.push_back(typed);
    }
    return result;
  }

  int indexOf(const Object* object) const;
  bool contains(const Object* object) const { return indexOf(object) != kNotFound; }

  void add(Object* object) { insert(object, count()); }
  void addAll(const Array& other);
  /// The index is clamped to the list.
  void insert(Object* object, int index);
  void replaceAt(int index, Object* object);
  void remove(const Object* object) { removeAt(indexOf(object)); }
  void removeAt(int index);
  void clear();

 private:
  std::vector<Retained<Object>> objects_;
};

}  // namespace engine
