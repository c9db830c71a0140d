/*
 * Keeps retained objects by key, with order_ listing the same keys in the order they were set.
 * Both must change together.
 */
#include "engine/base/dictionary.h"

namespace engine {

Object* Dictionary::find(const Key& key) const {
  const auto found = objects_.find(key);
  return found == objects_.end() ? nullptr : found->second.get();
}

void Dictionary::set(const Key& key, Object* object) {
  // Retained before the removal, which may drop the last other reference to this same object.
  // Setting an existing key moves it to the end.
  Retained<Object> kept = object;
  remove(key);
  if (!object) return;
  order_.push_back(key);
  objects_.emplace(key, std::move(kept));
}

void Dictionary::remove(const Key& key) {
  // The extracted entry keeps the object alive until order_ is updated too, so its destructor
  // finds both members in step.
  const auto removed = objects_.extract(key);
  if (removed) std::erase(order_, removed.key());
}

void Dictionary::clear() {
  order_.clear();
  const auto removed = std::exchange(objects_, {});
}

}  // namespace engine
