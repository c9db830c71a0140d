// Arithmetic on a server's numbers, which stops at the limits of int instead of overflowing.
#pragma once

#include <algorithm>
#include <limits>

namespace tolvar {

/// The result of a formula, truncated. Formulas are worked out in double, which is exact wherever the result fits an
/// int and, unlike a 64-bit integer, has room for a product of three.
constexpr int saturated(double value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int plus(int a, int b) { return saturated(static_cast<double>(a) + b); }
constexpr int minus(int a, int b) { return saturated(static_cast<double>(a) - b); }
constexpr int times(int a, int b) { return saturated(static_cast<double>(a) * b); }

}  // namespace tolvar
