#pragma once

#include <type_traits>

namespace tolvar {

/// A value of a static record, or 0, false, the empty text or the empty list when there is no
/// record: the server may name ids that our tables lack.
template <class Info, class Owner, class Value>
Value orEmpty(const Info* info, Value (Owner::*getter)() const) {
  static const std::remove_cvref_t<Value> kEmpty{};
  return info ? (info->*getter)() : kEmpty;
}

}  // namespace tolvar
