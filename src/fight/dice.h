#pragma once

#include <cstddef>

#include "engine/base/random.h"

/// The fight's random draws. Each takes exactly one number, so a seed fixes the whole fight.
namespace tolvar::dice {

inline int below(int bound) { return static_cast<int>(engine::nextRandom() % bound); }
inline std::size_t index(std::size_t count) { return static_cast<std::size_t>(below(static_cast<int>(count))); }
inline bool chance(int percent) { return below(100) < percent; }
inline bool odd() { return below(2) == 1; }

}  // namespace tolvar::dice
