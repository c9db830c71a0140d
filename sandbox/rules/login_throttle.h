#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "sandbox/state/player.h"

namespace sandbox {

/// Wrong passwords cost time: after a few from one address for one account name, each further try from there must
/// wait twice as long as the one before, up to a few minutes, so that guessing takes years. Only the guesser waits:
/// the owner, from an address of their own, logs in at once. It lives in memory, since a refusal undoes the database.
class LoginThrottle {
 public:
  static constexpr int kFreeTries = 3;
  static constexpr Seconds kLongestWait = 300;

  /// Where a try comes from and the account name it is for.
  using Caller = std::pair<std::string, std::string>;

  /// Whether a password from `caller` may be checked at `now`.
  bool mayTry(const Caller& caller, Seconds now) const;
  void failed(const Caller& caller, Seconds now);
  void succeeded(const Caller& caller);

 private:
  struct Failures {
    int count = 0;
    Seconds last = 0;
  };
  static Seconds waitAfter(int failures);

  mutable std::mutex mutex_;
  std::map<Caller, Failures> failures_;
};

}  // namespace sandbox
