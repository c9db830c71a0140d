#include "sandbox/server/arriving_requests.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>

namespace sandbox {

void ArrivingRequests::add(socket_t socket) {
  // A request sent at once is mostly in before a thread is free for it: it must not look like an idle connection in
  // the moment before it is read.
  int waiting = 0;
  if (::ioctl(socket, FIONREAD, &waiting) != 0 || waiting < 0) waiting = 0;
  const auto bytes = static_cast<std::size_t>(waiting);
  const std::lock_guard lock(mutex_);
  sockets_[socket] = {std::this_thread::get_id(), Clock::now(), bytes, bytes};
}

void ArrivingRequests::received(socket_t socket, std::size_t bytes) {
  const std::lock_guard lock(mutex_);
  const auto found = sockets_.find(socket);
  if (found == sockets_.end()) return;
  Arrival& arrival = found->second;
  const std::size_t counted = std::min(bytes, arrival.unread);
  arrival.unread -= counted;
  arrival.bytes += bytes - counted;
}

// Under the same lock as the drop, so that a socket is never shut after its thread has closed it and the number may
// stand for another.
void ArrivingRequests::remove(socket_t socket) {
  const std::lock_guard lock(mutex_);
  sockets_.erase(socket);
}

std::optional<std::thread::id> ArrivingRequests::dropSlowest(bool sendersToo) {
  const std::lock_guard lock(mutex_);
  const Clock::time_point now = Clock::now();
  // Bytes over time, multiplied out; a connection that has sent nothing is slower than any that has, however new.
  const auto slower = [now](const Arrival& a, const Arrival& b) {
    if (a.bytes == 0 || b.bytes == 0) return b.bytes != 0 || (a.bytes == 0 && a.since < b.since);
    const double left = static_cast<double>(a.bytes) * static_cast<double>((now - b.since).count());
    const double right = static_cast<double>(b.bytes) * static_cast<double>((now - a.since).count());
    return left < right || (left == right && a.since < b.since);
  };
  const auto slowest = std::ranges::min_element(sockets_, slower, &decltype(sockets_)::value_type::second);
  if (slowest == sockets_.end() || (!sendersToo && slowest->second.bytes != 0)) return std::nullopt;
  ::shutdown(slowest->first, SHUT_RDWR);
  const std::thread::id thread = slowest->second.thread;
  sockets_.erase(slowest);
  return thread;
}

}  // namespace sandbox
