#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace sandbox {

/// Runs each connection on a thread of its own, so that slow or idle clients keep no other waiting. Past `most`
/// threads at once, which only a flood reaches, connections wait for a thread in their order, and `makeRoom` is asked
/// to end a connection that is slow in coming, giving the thread that it frees, until as many threads are being freed
/// as connections wait: every one ended past that would be ended for nothing. While a thread is being freed, or is
/// taking up a connection that cannot be ended yet, only one that has sent nothing is ended: the line moves on without
/// ending a client that is sending for a newcomer that may well be idle.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  using MakeRoom = std::function<std::optional<std::thread::id>(bool sendersToo)>;

  ConnectionThreads(std::size_t most, MakeRoom makeRoom) : most_(most), makeRoom_(std::move(makeRoom)) {}
  ~ConnectionThreads() override { shutdown(); }

  void enqueue(std::function<void()> task) override;
  /// Waits until every connection has ended.
  void shutdown() override;
  /// Called by a task on its thread once its connection can be ended to make room.
  void takenUp();

 private:
  void work();
  /// Joins the threads that have ended. Called with the mutex held.
  void joinEnded();
  /// Frees a thread for each connection that waits and has none being freed for it. Called with the mutex held.
  void makeRoom();

  const std::size_t most_;
  const MakeRoom makeRoom_;
  std::mutex mutex_;
  std::condition_variable allEnded_;
  std::deque<std::function<void()>> waiting_;
  std::map<std::thread::id, std::thread> running_;
  std::vector<std::thread> ended_;
  /// The threads whose connection has been ended to make room, until they take up another.
  std::set<std::thread::id> freeing_;
  /// The threads that have begun a task that has not yet called `takenUp`.
  std::set<std::thread::id> takingUp_;
};

}  // namespace sandbox
