#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <random>

#include "sandbox/rules/login_throttle.h"
#include "sandbox/sandbox.h"
#include "sandbox/server/listener.h"
#include "sandbox/state/world.h"

namespace sandbox {

enum class Service { Account, List, Update, Game, Payment };

/// Owns the state and turns each request into one transaction on it.
class Services {
 public:
  explicit Services(Options options);

  Response answer(Service service, const Request& request);
  /// A reply that holds only a result code, under the name that this request's sender looks for.
  static Response codeOnly(Service service, const Request& request, int code);

  /// Commits what `work` does, unless it throws. One transaction runs at a time.
  void transact(const std::function<void(World&)>& work);

  Seconds now() const;
  void setClock(Seconds time);
  void setSeed(std::uint32_t seed);

 private:
  Response answerUpdate(const Request& request) const;

  const Options options_;
  const Tables tables_;
  mutable std::recursive_mutex mutex_;
  Database database_;
  /// Decoding and encoding whole records was most of what an answer cost.
  KeptPlayers keptPlayers_;
  std::mt19937 dice_;
  std::optional<Seconds> fixedTime_;
  LoginThrottle throttle_;
};

}  // namespace sandbox
