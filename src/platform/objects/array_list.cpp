#include "platform/objects/array_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kvo {

bool ArrayList::add(Object* object) {
  add(size(), object);
  return object != nullptr;
}

bool ArrayList::remove(const Object* object) {
  const Index index = indexOf(object);
  remove(index);
  return index != npos;
}

void ArrayList::add(Index index, Object* object) {
  if (!object) return;
  if (index > size()) throw std::out_of_range("kvo::ArrayList::add");
  objects_.insert(objects_.begin() + index, object->retain());
}

void ArrayList::remove(Index index) {
  if (index >= size()) return;
  const Object* object = objects_[index];
  objects_.erase(objects_.begin() + index);
  object->release();
}

void ArrayList::clear() {
  while (!isEmpty()) remove(size() - 1);
}

void ArrayList::set(Index index, Object* object) {
  if (!object) return;
  Object*& slot = objects_.at(index);
  std::exchange(slot, object->retain())->release();
}

List::Index ArrayList::indexOf(const Object* object) const {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  return found == objects_.end() ? npos : static_cast<Index>(found - objects_.begin());
}

List::Index ArrayList::lastIndexOf(const Object* object) const {
  const auto found = std::find(objects_.rbegin(), objects_.rend(), object);
  return found == objects_.rend() ? npos : static_cast<Index>(objects_.rend() - found - 1);
}

}  // namespace kvo
