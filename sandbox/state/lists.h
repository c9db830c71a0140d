#pragma once

#include <algorithm>

#include "sandbox/state/refusal.h"

/// Look-ups in the short lists that a player's record is made of.
namespace sandbox {

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

/// The first element whose member has this value, or null.
template <typename Range, typename Member, typename Value>
auto* findBy(Range& range, Member member, const Value& value) {
  const auto found =
      std::find_if(range.begin(), range.end(), [&](const auto& entry) { return entry.*member == value; });
  return found == range.end() ? nullptr : &*found;
}

/// The element with this id; refuses the request when the list has none. This is the ownership check.
template <typename Range, typename Id>
auto& owned(Range& range, Id id) {
  auto* found = findBy(range, &Range::value_type::id, id);
  if (!found) throw Refusal(Code::NotFound);
  return *found;
}

template <typename Range, typename Id>
void removeById(Range& range, Id id) {
  std::erase_if(range, [id](const auto& entry) { return entry.id == id; });
}

template <typename Map, typename Key>
int countAt(const Map& counts, const Key& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace sandbox
