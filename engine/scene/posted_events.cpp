/*
 * Collects functions under a mutex and runs them in the order they were posted.
 */
#include "engine/scene/posted_events.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::posted {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> events;
};

Queue& queue() {
  // Never destroyed, so a thread may still post while the process exits.
  static auto* const instance = new Queue;
  return *instance;
}

}  // namespace

void post(std::function<void()> event) {
  const std::lock_guard lock(queue().mutex);
  queue().events.push_back(std::move(event));
}

void runAll() {
  std::unique_lock lock(queue().mutex);
  const auto events = std::exchange(queue().events, {});
  // Events run unlocked, so one may post another without deadlock; that one waits for the next
  // `runAll`.
  lock.unlock();
  for (const auto& event : events) event();
}

}  // namespace engine::posted
