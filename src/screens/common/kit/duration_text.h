#pragma once

#include <string>

namespace tolvar {

inline constexpr int kSecondsPerMinute = 60;

/// A time in seconds alone, such as "45s".
std::string secondsText(int seconds);
/// The two largest units of a time, such as "1h:20m"; seconds alone below a minute.
std::string durationText(int seconds);

}  // namespace tolvar
