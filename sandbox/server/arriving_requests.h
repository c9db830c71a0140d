#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace sandbox {

/// The connections whose request has not all arrived yet, with what each has sent since its thread took it up. When
/// every thread is taken, the slowest sender is dropped to make room, an idle one first, so that a flood of idle
/// clients cannot keep out a new one; a flood whose connections each send a little at once and then stall still looks
/// faster than a client that sends its request in slow pieces.
class ArrivingRequests {
 public:
  using Clock = std::chrono::steady_clock;

  /// The calling thread has taken it up; what has arrived and waits to be read counts as sent.
  void add(socket_t socket);
  /// Bytes read from it.
  void received(socket_t socket, std::size_t bytes);
  /// Its request is in, or its connection is about to close.
  void remove(socket_t socket);
  /// Shuts the connection that has sent the fewest bytes a second since it was taken up, of those that have sent
  /// none the one taken up first, and gives its thread, which then ends it. Without `sendersToo`, only one that has
  /// sent nothing. Nothing when there is none.
  std::optional<std::thread::id> dropSlowest(bool sendersToo);

 private:
  struct Arrival {
    std::thread::id thread;
    Clock::time_point since;
    std::size_t bytes = 0;
    /// Of those, the ones counted while they waited to be read.
    std::size_t unread = 0;
  };

  std::mutex mutex_;
  std::unordered_map<socket_t, Arrival> sockets_;
};

}  // namespace sandbox
