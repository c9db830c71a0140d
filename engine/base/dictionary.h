#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// Retained objects under int or text keys. It iterates in the order of insertion, also after removals; setting a key
/// again makes it the newest.
class Dictionary : public Object {
 public:
  using Key = std::variant<int, std::string>;

  static Dictionary* create() { return make<Dictionary>(); }

  int count() const { return static_cast<int>(order_.size()); }
  bool empty() const { return order_.empty(); }
  bool contains(const Key& key) const { return objects_.contains(key); }

  /// Null when the key is absent or its object is no `T`.
  template <class T = Object>
  T* get(const Key& key) const {
    return dynamic_cast<T*>(find(key));
  }
  /// The object at a place in the order of insertion; null when there is none.
  template <class T = Object>
  T* at(int index) const {
    return index >= 0 && index < count() ? get<T>(order_[index]) : nullptr;
  }
  /// The objects that are a `T`, as they are now: `for (auto* hero : heroes->all<HeroState>())`.
  template <class T = Object>
  std::vector<T*> all() const {
    std::vector<T*> result;
    for (const Key& key : order_) {
      if (T* typed = get<T>(key)) result.push_back(typed);
    }
    return result;
  }
  /// The same with their keys: `for (auto [id, hero] : heroes->entries<HeroState>())`.
  template <class T = Object, class K = int>
  std::vector<std::pair<K, T*>> entries() const {
    std::vector<std::pair<K, T*>> result;
    for (const Key& key : order_) {
      T* typed = get<T>(key);
      if (typed && std::holds_alternative<K>(key)) result.emplace_back(std::get<K>(key), typed);
    }
    return result;
  }
  template <class K = int>
  std::vector<K> keys() const {
    std::vector<K> result;
    for (const auto& entry : entries<Object, K>()) result.push_back(entry.first);
    return result;
  }

  /// A null object removes the key.
  void set(const Key& key, Object* object);
  void remove(const Key& key);
  void clear();

 private:
  Object* find(const Key& key) const;

  std::vector<Key> order_;
  std::unordered_map<Key, Retained<Object>> objects_;
};

}  // namespace engine
