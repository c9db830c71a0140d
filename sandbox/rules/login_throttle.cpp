/*
 * Counts failed logins for each pair of address and account name and derives from count and last
 * failure when the next try is allowed.
 */
#include "sandbox/rules/login_throttle.h"

#include <algorithm>

namespace sandbox {
namespace {

// Callers that have not tried for longer than the longest wait are forgotten once there are this many.
constexpr std::size_t kRememberedNames = 10'000;

}  // namespace

Seconds LoginThrottle::waitAfter(int failures) {
  // The third failure costs 1 second, the fourth 2, the eleventh 256, and from the twelfth on the
  // limit of 300 applies. The shift is capped so that a large count cannot overflow it.
  if (failures < kFreeTries) return 0;
  return std::min<Seconds>(Seconds{1} << std::min(failures - kFreeTries, 16), kLongestWait);
}

bool LoginThrottle::mayTry(const Caller& caller, Seconds now) const {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(caller);
  return found == failures_.end() || now >= found->second.last + waitAfter(found->second.count);
}

void LoginThrottle::failed(const Caller& caller, Seconds now) {
  const std::lock_guard lock(mutex_);
  if (failures_.size() >= kRememberedNames) {
    std::erase_if(failures_, [now](const auto& entry) { return entry.second.last + kLongestWait < now; });
  }
  Failures& failures = failures_[caller];
  ++failures.count;
  failures.last = now;
}

void LoginThrottle::succeeded(const Caller& caller) {
  const std::lock_guard lock(mutex_);
  failures_.erase(caller);
}

}  // namespace sandbox
