#include "sandbox/rules/login_throttle.h"

#include <algorithm>

namespace sandbox {
namespace {

// Names that nobody has tried for longer than the longest wait are forgotten once there are this many.
constexpr std::size_t kRememberedNames = 10'000;

}  // namespace

Seconds LoginThrottle::waitAfter(int failures) {
  if (failures < kFreeTries) return 0;
  return std::min<Seconds>(Seconds{1} << std::min(failures - kFreeTries, 16), kLongestWait);
}

bool LoginThrottle::mayTry(const std::string& name, Seconds now) const {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(name);
  return found == failures_.end() || now >= found->second.last + waitAfter(found->second.count);
}

void LoginThrottle::failed(const std::string& name, Seconds now) {
  const std::lock_guard lock(mutex_);
  if (failures_.size() >= kRememberedNames) {
    std::erase_if(failures_, [now](const auto& entry) { return entry.second.last + kLongestWait < now; });
  }
  Failures& failures = failures_[name];
  ++failures.count;
  failures.last = now;
}

void LoginThrottle::succeeded(const std::string& name) {
  const std::lock_guard lock(mutex_);
  failures_.erase(name);
}

}  // namespace sandbox
