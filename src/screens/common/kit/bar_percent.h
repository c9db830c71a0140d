#pragma once

#include <algorithm>

namespace tolvar {

/// What a bar shows of `value`, in whole percent; nothing when there is no maximum.
constexpr unsigned barPercent(long long value, long long maximum) {
  return maximum > 0 ? static_cast<unsigned>(std::clamp(value * 100 / maximum, 0LL, 100LL)) : 0;
}

/// The same for the way to a next level: full at the end of a table, where nothing is needed.
constexpr unsigned progressPercent(long long reached, long long needed) {
  return needed > 0 ? barPercent(reached, needed) : 100;
}

}  // namespace tolvar
