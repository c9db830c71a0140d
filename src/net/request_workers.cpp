/*
 * Runs each request on a detached thread and lines the threads up by ticket. launch() numbers the
 * work, the new thread keeps its number in t_ticket, awaitTurn() blocks until serving_ reaches it,
 * and passTurn() moves serving_ on and wakes the others. A thread without a ticket returns at once
 * from both.
 */
#include "net/request_workers.h"

#include <optional>
#include <system_error>
#include <thread>

#include "engine/base/log.h"
#include "net/gate.h"

namespace tolvar {
namespace {

/// The place in the line of the worker that runs on this thread.
thread_local std::optional<std::uint64_t> t_ticket;

}  // namespace

RequestWorkers& RequestWorkers::shared() {
  // Never destroyed, like the gate.
  static RequestWorkers* const workers = new RequestWorkers;
  return *workers;
}

bool RequestWorkers::launch(std::function<void()> work) {
  // The lock is kept until count_ has been raised. Even a worker that finishes immediately must
  // wait for it before lowering the count.
  std::lock_guard lock(mutex_);
  const std::uint64_t ticket = launched_++;
  try {
    std::thread([this, ticket, work = std::move(work)] {
      t_ticket = ticket;
      work();
      passTurn();
      std::lock_guard ending(mutex_);
      if (--count_ == 0) idle_.notify_all();
    }).detach();
  } catch (const std::system_error& error) {
    // Nobody has taken a ticket since, so the line stays unbroken.
    --launched_;
    engine::logError("net", std::string("no thread for a request: ") + error.what());
    return false;
  }
  ++count_;
  return true;
}

void RequestWorkers::awaitTurn() {
  if (!t_ticket) return;
  std::unique_lock lock(mutex_);
  turnPassed_.wait(lock, [this] { return serving_ == *t_ticket; });
}

void RequestWorkers::passTurn() {
  if (!t_ticket) return;
  std::lock_guard lock(mutex_);
  if (serving_ == *t_ticket) ++serving_;
  // Clearing the ticket makes a second passTurn() on this thread do nothing, so work() may already
  // have passed the turn itself.
  t_ticket.reset();
  turnPassed_.notify_all();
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
