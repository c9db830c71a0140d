#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tolvar {

/// Starts the requests' detached threads and knows how many of them are still at work. The workers take their turns
/// with the server in the order in which they were launched, so that requests go out as the game asked for them.
class RequestWorkers {
 public:
  static RequestWorkers& shared();

  /// False when no thread could be started.
  bool launch(std::function<void()> work);
  int count() const;

  /// On a worker's thread, waits until every worker launched before it has had its turn; elsewhere returns at once.
  void awaitTurn();
  /// Ends the turn of this thread's worker, if it has it. A worker's end passes a turn that is still held.
  void passTurn();

  /// Lets every reply through the gate and returns when no worker is left. Not for a callback.
  void waitUntilIdle();
  /// The same, but workers that have not begun their exchange skip it and their callback.
  void dismiss();
  bool isDismissing() const;

 private:
  RequestWorkers() = default;

  void setDismissing(bool dismissing);

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::condition_variable turnPassed_;
  int count_ = 0;
  std::uint64_t launched_ = 0;
  std::uint64_t serving_ = 0;
  bool dismissing_ = false;
};

}  // namespace tolvar
