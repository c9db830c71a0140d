#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/object.h"

/// Look-ups in the fight's lists of retained objects.
namespace tolvar::retained_list {

template <class T>
using List = std::vector<engine::Retained<T>>;

/// Null outside the list.
template <class T>
T* at(const List<T>& list, int index) {
  const bool inside = index >= 0 && index < std::ssize(list);
  return inside ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

/// The first entry that passes the test, or null.
template <class T, class Test>
T* first(const List<T>& list, Test test) {
  for (const auto& entry : list) {
    if (test(*entry)) return entry.get();
  }
  return nullptr;
}

template <class T>
bool holds(const List<T>& list, const T* object) {
  return first(list, [object](const T& entry) { return &entry == object; }) != nullptr;
}

template <class T>
void remove(List<T>& list, const T* object) {
  std::erase_if(list, [object](const auto& entry) { return entry.get() == object; });
}

}  // namespace tolvar::retained_list
