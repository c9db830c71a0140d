#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tolvar {

/// Starts the requests' detached threads and knows how many of them are still at work.
class RequestWorkers {
 public:
  static RequestWorkers& shared();

  /// False when no thread could be started.
  bool launch(std::function<void()> work);
  int count() const;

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
  int count_ = 0;
  bool dismissing_ = false;
};

}  // namespace tolvar
