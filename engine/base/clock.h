#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// The wall clock, since 1970.
std::int64_t nowMicroseconds();
inline std::int64_t nowSeconds() { return nowMicroseconds() / 1'000'000; }
std::tm localTime(std::int64_t seconds);

// For tests, before other threads read the clock. An empty function brings the system's source back.
void setClockSource(std::function<std::int64_t()> microseconds);
void setLocalTimeSource(std::function<std::tm(std::int64_t)> source);

}  // namespace engine
