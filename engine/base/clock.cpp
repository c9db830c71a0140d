/*
 * Answers time queries from a replaceable source, falling back on the system while none is set.
 * The two sources are plain globals without a lock, so they must be set before other threads read
 * them.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<std::int64_t()> clockSource;
std::function<std::tm(std::int64_t)> localTimeSource;

}  // namespace

std::int64_t nowMicroseconds() {
  using namespace std::chrono;
  if (clockSource) return clockSource();
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm localTime(std::int64_t seconds) {
  if (localTimeSource) return localTimeSource(seconds);
  const std::time_t time = seconds;
  std::tm result{};
  // Fills the caller's own buffer, whereas localtime would share one between threads.
  localtime_r(&time, &result);
  return result;
}

void setClockSource(std::function<std::int64_t()> microseconds) { clockSource = std::move(microseconds); }
void setLocalTimeSource(std::function<std::tm(std::int64_t)> source) { localTimeSource = std::move(source); }

}  // namespace engine
