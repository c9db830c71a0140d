#pragma once

#include <functional>
#include <memory>

#include "net/result_code.h"

namespace tolvar {

/// Waits for the game-server replies of several requests sent together. It reports once per attempt: the first failure,
/// or success when all have arrived. Replies of a failed or superseded attempt are dropped. Used inside the gate.
class ReplyJoin {
 public:
  /// Starts a new attempt, ending any earlier one.
  void begin(int replyCount, std::function<void(int result)> report) {
    attempt_ = std::make_shared<Attempt>(Attempt{replyCount, std::move(report)});
  }
  void cancel() { attempt_.reset(); }

  /// The callback for one request of the current attempt. On success `keep` gets the reply's data, without the result.
  template <class Keep>
  auto part(Keep keep) const {
    return [weak = std::weak_ptr(attempt_), keep](int result, auto&&... data) -> void {
      const auto attempt = weak.lock();
      if (!attempt || attempt->missing == 0) return;
      if (result == result::kGameOk) {
        keep(data...);
        if (--attempt->missing > 0) return;
      }
      attempt->missing = 0;
      attempt->report(result);
    };
  }
  /// The callback for a request whose reply counts as arrived whatever its result, for a screen that opens on what it
  /// has; only a lost session ends the attempt. `keep` gets the data of a success alone.
  template <class Keep>
  auto partWhateverResult(Keep keep) const {
    return [weak = std::weak_ptr(attempt_), keep](int result, auto&&... data) -> void {
      const auto attempt = weak.lock();
      if (!attempt || attempt->missing == 0) return;
      if (result == result::kGameOk) keep(data...);
      if (result != result::kSessionLost && --attempt->missing > 0) return;
      attempt->missing = 0;
      attempt->report(result == result::kSessionLost ? result : result::kGameOk);
    };
  }
  /// For a request that is sent only for what it leaves in the caches.
  auto part() const {
    return part([](auto&&...) {});
  }

 private:
  struct Attempt {
    int missing;
    std::function<void(int)> report;
  };

  std::shared_ptr<Attempt> attempt_;
};

}  // namespace tolvar
