#pragma once

#include "net/result_code.h"
#include "screens/common/kit/reply_join.h"

namespace tolvar {

/// A request's or a button's callback that calls a named member of one of the city's parts, which are no objects of
/// the engine and so cannot be a callback's target themselves.
template <class Part, class... Args>
auto calling(Part* part, void (Part::*callback)(Args...)) {
  return [part, callback](Args... args) { (part->*callback)(args...); };
}

/// The callback of one request of several sent together: the join counts the replies, and the named member keeps the
/// data of a success.
template <class Part, class... Args>
auto joining(const ReplyJoin& join, Part* part, void (Part::*callback)(int, Args...)) {
  return join.part([part, callback](auto&&... data) { (part->*callback)(result::kGameOk, data...); });
}

}  // namespace tolvar
