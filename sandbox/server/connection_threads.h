#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace sandbox {

/// Runs each connection on a thread of its own, so that slow or idle clients keep no other waiting. Past `most`
/// threads at once, which only a flood reaches, connections wait for a thread in their order, and `makeRoom` is asked
/// to end a connection that is slow in coming for each one that waits.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  ConnectionThreads(std::size_t most, std::function<void()> makeRoom) : most_(most), makeRoom_(std::move(makeRoom)) {}
  ~ConnectionThreads() override { shutdown(); }

  void enqueue(std::function<void()> task) override;
  /// Waits until every connection has ended.
  void shutdown() override;

 private:
  void work();
  /// Joins the threads that have ended. Called with the mutex held.
  void joinEnded();

  const std::size_t most_;
  const std::function<void()> makeRoom_;
  std::mutex mutex_;
  std::condition_variable allEnded_;
  std::deque<std::function<void()>> waiting_;
  std::map<std::thread::id, std::thread> running_;
  std::vector<std::thread> ended_;
};

}  // namespace sandbox
