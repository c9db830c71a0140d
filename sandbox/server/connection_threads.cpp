#include "sandbox/server/connection_threads.h"

namespace sandbox {

void ConnectionThreads::enqueue(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  joinEnded();
  waiting_.push_back(std::move(task));
  if (running_.size() >= most_) return makeRoom();
  std::thread thread(&ConnectionThreads::work, this);
  const std::thread::id id = thread.get_id();
  running_.emplace(id, std::move(thread));
}

void ConnectionThreads::shutdown() {
  std::unique_lock lock(mutex_);
  allEnded_.wait(lock, [this] { return running_.empty(); });
  joinEnded();
}

void ConnectionThreads::work() {
  std::unique_lock lock(mutex_);
  while (!waiting_.empty()) {
    const std::function<void()> task = std::move(waiting_.front());
    waiting_.pop_front();
    takingUp_.insert(std::this_thread::get_id());
    lock.unlock();
    task();
    lock.lock();
    takingUp_.erase(std::this_thread::get_id());
    freeing_.erase(std::this_thread::get_id());
  }
  // The thread's own object goes where the next caller joins it; this thread touches nothing after the unlock.
  const auto self = running_.find(std::this_thread::get_id());
  ended_.push_back(std::move(self->second));
  running_.erase(self);
  if (running_.empty()) allEnded_.notify_all();
}

void ConnectionThreads::takenUp() {
  const std::lock_guard lock(mutex_);
  takingUp_.erase(std::this_thread::get_id());
  // Also a room asked for earlier that found none to end, every connection being answered or taken up then.
  makeRoom();
}

void ConnectionThreads::makeRoom() {
  while (freeing_.size() < waiting_.size()) {
    const std::optional<std::thread::id> freed = makeRoom_(takingUp_.empty() && freeing_.empty());
    if (!freed) return;
    freeing_.insert(*freed);
  }
}

void ConnectionThreads::joinEnded() {
  for (std::thread& thread : ended_) thread.join();
  ended_.clear();
}

}  // namespace sandbox
