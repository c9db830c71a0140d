#pragma once

#include <bit>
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
    attempt_ = std::make_shared<Attempt>();
    attempt_->expected = replyCount;
    attempt_->report = std::move(report);
    setMultUpdateState(0);
  }
  void cancel() { attempt_.reset(); }

  /// The mask of the current attempt: the sum of the bits of the replies that have arrived. Each request's callback
  /// owns one bit, in the order the callbacks were made; the attempt completes when every bit is set.
  int getMultUpdateState() const { return attempt_ ? attempt_->mask : 0; }
  void setMultUpdateState(int mask) {
    if (attempt_) attempt_->mask = mask;
  }

  /// The callback for one request of the current attempt. On success `keep` gets the reply's data, without the result.
  template <class Keep>
  auto part(Keep keep) const {
    return [weak = std::weak_ptr(attempt_), bit = nextBit(), keep](int result, auto&&... data) -> void {
      const auto attempt = weak.lock();
      if (!attempt || attempt->done) return;
      if (result == result::kGameOk) {
        keep(data...);
        if (!attempt->arrived(bit)) return;
      }
      attempt->done = true;
      attempt->report(result);
    };
  }
  /// The callback for a request whose reply counts as arrived whatever its result, for a screen that opens on what it
  /// has; only a lost session ends the attempt. `keep` gets the data of a success alone.
  template <class Keep>
  auto partWhateverResult(Keep keep) const {
    return [weak = std::weak_ptr(attempt_), bit = nextBit(), keep](int result, auto&&... data) -> void {
      const auto attempt = weak.lock();
      if (!attempt || attempt->done) return;
      if (result == result::kGameOk) keep(data...);
      if (result != result::kSessionLost && !attempt->arrived(bit)) return;
      attempt->done = true;
      attempt->report(result == result::kSessionLost ? result : result::kGameOk);
    };
  }
  /// For a request that is sent only for what it leaves in the caches.
  auto part() const {
    return part([](auto&&...) {});
  }

 private:
  struct Attempt {
    int mask = 0;
    int expected = 0;
    int handedOut = 0;
    bool done = false;
    std::function<void(int)> report;

    /// Adds one reply's bit to the mask; true when that makes the mask hold every expected reply.
    bool arrived(int bit) {
      mask |= bit;
      return std::popcount(static_cast<unsigned>(mask)) >= expected;
    }
  };

  /// The bit of the next callback made for the current attempt.
  int nextBit() const { return attempt_ ? 1 << attempt_->handedOut++ : 0; }

  std::shared_ptr<Attempt> attempt_;
};

}  // namespace tolvar
