#include "net/request_workers.h"

#include <system_error>
#include <thread>

#include "engine/base/log.h"
#include "net/gate.h"

namespace tolvar {

RequestWorkers& RequestWorkers::shared() {
  // Never destroyed, like the gate.
  static RequestWorkers* const workers = new RequestWorkers;
  return *workers;
}

bool RequestWorkers::launch(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  try {
    std::thread([this, work = std::move(work)] {
      work();
      std::lock_guard ending(mutex_);
      if (--count_ == 0) idle_.notify_all();
    }).detach();
  } catch (const std::system_error& error) {
    engine::logError("net", std::string("no thread for a request: ") + error.what());
    return false;
  }
  ++count_;
  return true;
}

int RequestWorkers::count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

void RequestWorkers::waitUntilIdle() {
  const Gate::Opening opening;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return count_ == 0; });
}

void RequestWorkers::dismiss() {
  setDismissing(true);
  waitUntilIdle();
  setDismissing(false);
}

bool RequestWorkers::isDismissing() const {
  std::lock_guard lock(mutex_);
  return dismissing_;
}

void RequestWorkers::setDismissing(bool dismissing) {
  std::lock_guard lock(mutex_);
  dismissing_ = dismissing;
}

}  // namespace tolvar
