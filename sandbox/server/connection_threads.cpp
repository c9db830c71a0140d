#include "sandbox/server/connection_threads.h"

namespace sandbox {

void ConnectionThreads::enqueue(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  joinEnded();
  waiting_.push_back(std::move(task));
  if (running_.size() >= most_) {
    makeRoom_();
    return;
  }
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
    // Others still wait, so another slow one makes room, until no connection waits for a thread.
    if (!waiting_.empty()) makeRoom_();
    lock.unlock();
    task();
    lock.lock();
  }
  // The thread's own object goes where the next caller joins it; this thread touches nothing after the unlock.
  const auto self = running_.find(std::this_thread::get_id());
  ended_.push_back(std::move(self->second));
  running_.erase(self);
  if (running_.empty()) allEnded_.notify_all();
}

void ConnectionThreads::joinEnded() {
  for (std::thread& thread : ended_) thread.join();
  ended_.clear();
}

}  // namespace sandbox
