#include "engine/base/array.h"

#include <algorithm>

namespace engine {

int Array::indexOf(const Object* object) const {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  return found == objects_.end() ? kNotFound : static_cast<int>(found - objects_.begin());
}

void Array::addAll(const Array& other) {
  for (Object* object : other.all()) add(object);
}

void Array::insert(Object* object, int index) {
  if (object) objects_.emplace(objects_.begin() + std::clamp(index, 0, count()), object);
}

void Array::replaceAt(int index, Object* object) {
  if (object && at(index)) objects_[index] = object;
}

// What is removed dies only once the list is whole again, since its destructor may look at the list.
void Array::removeAt(int index) {
  const Retained<Object> removed = at(index);
  if (removed) objects_.erase(objects_.begin() + index);
}

void Array::clear() { const auto removed = std::exchange(objects_, {}); }

}  // namespace engine
