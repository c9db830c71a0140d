#pragma once

#include <map>
#include <mutex>
#include <string>

#include "sandbox/state/player.h"

namespace sandbox {

/// Wrong passwords cost time: after a few for one account name, each further try must wait twice as long as the one
/// before, up to a few minutes, so that guessing takes years. It lives in memory, since a refusal undoes the database.
class LoginThrottle {
 public:
  static constexpr int kFreeTries = 3;
  static constexpr Seconds kLongestWait = 300;

  /// Whether a password for `name` may be checked at `now`.
  bool mayTry(const std::string& name, Seconds now) const;
  void failed(const std::string& name, Seconds now);
  void succeeded(const std::string& name);

 private:
  struct Failures {
    int count = 0;
    Seconds last = 0;
  };
  static Seconds waitAfter(int failures);

  mutable std::mutex mutex_;
  std::map<std::string, Failures> failures_;
};

}  // namespace sandbox
